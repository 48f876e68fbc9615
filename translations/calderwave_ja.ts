<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>Calderwave について</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Calderwave のアイコン</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave バージョン %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>コンピューターで再生中の音を MP3、FLAC、Opus ファイルに録音します。</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>GNU 一般公衆利用許諾書 バージョン 3 以降に基づくフリーソフトウェアです。無保証です。
LAME (MP3)、libFLAC (FLAC)、libopus と libopusenc (Opus)、Qt、TagLib、GLib、libcurl を使用しています。</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave は録音できません: サウンドサーバーが応答しないため、仮想デバイス「Brindlecast Recorder」に録音する音がありません。

デスクトップのサウンドサーバー (pipewire-pulse 付きの PipeWire、または PulseAudio) を、たとえば「systemctl --user start pipewire-pulse」や「pulseaudio --start」で起動してから、Calderwave をもう一度起動してください。</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave はこのセッションですでに実行中です</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>XDG_DATA_HOME も HOME も設定されていません: 出力デバイス名を保存するデータフォルダーがないため、既定の出力は変更されません</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>専用のランタイムフォルダーがありません (%1)。XDG_RUNTIME_DIR を設定してください</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave は専用のランタイムフォルダーを見つけられませんでした (%1)。自分だけが使えるフォルダーを XDG_RUNTIME_DIR に設定してください。</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave はこのセッションですでに録音中です (calderwave-record)。</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>サウンドサーバーが応答しません: 仮想デバイス「Brindlecast Recorder」に録音する音がありません</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>実行中の Calderwave はコマンド「%1」を受け付けませんでした</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveDlg</name>
    <message>
      <source>Status</source>
      <translation>状態</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>時間</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>形式</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>ビットレート (kbit/s)</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>モード</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>サンプリングレート (Hz)</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>録音</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>一時停止</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>新しいトラック</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>スピーカー</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>出力フォルダーを変更</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>出力フォルダーを開く</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>オプション</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>スケジュール</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>ヘルプ</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>閉じる</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>最小化</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>録音に失敗しました。</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>準備完了</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>ステレオ</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>再生中</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>通知: なし</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>スケジュール: なし</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>スペクトラムメーター</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>録音中の音のレベル (18 の周波数帯域)</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>出力フォルダー</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>出力フォルダー: Enter で入力したフォルダーを使用</translation>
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
      <translation>停止によりスケジュール終了</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>スケジュールは終了しました: 録音は手動で停止されました。</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>録音先:
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>待機中</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>一時停止中</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>録音中</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>%1 以外すべて</translation>
    </message>
    <message>
      <source>, </source>
      <translation>、</translation>
    </message>
    <message>
      <source>%1:
%2</source>
      <translation>%1:
%2</translation>
    </message>
    <message>
      <source>Status: %1: %2</source>
      <translation>状態: %1: %2</translation>
    </message>
    <message>
      <source>What is recorded:
%1</source>
      <translation>録音対象:
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 なし、%2 で再生</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 失敗、%2 で再生</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 失敗、再び再生</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 失敗、モニターなし</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1: 復帰</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1: 再び再生</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1: モニター再開</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1: サーバー再起動</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>通知: %1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>このビルドには更新サーバーが設定されていません。</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>保存先 %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>%1 に書き込めません: トラックは %2 に保存されます。</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>予約 %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>予約 %1 から %2 まで</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>スケジュール: %1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>Calderwave について(&amp;A)...</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Calderwave メニュー</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>%1 秒消失</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>%1 秒分の音声が失われました: 録音が追いつきませんでした。</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>再生中: メディアプレーヤーが再生中と通知した内容がここに表示されます (まだありません)</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>再生中:
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>出力フォルダー</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>ヘルプページ</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>トラック終了: %1 (%2 秒、保存)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>トラック終了: %1 (%2 秒、短すぎるため削除)%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>トラック終了: %1 (%2 秒、消失: 録音中にファイルが削除されました)%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>無音</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>出力フォルダー: %1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>トラック開始: %1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>トラックの注記: %1: %2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>音声消失: %1 秒 (録音が追いつきませんでした)</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>録音停止: %1</translation>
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
      <translation>予約録音を開始しました</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>%1 まで録音します。</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>予約録音を停止しました</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>トラックは %1 にあります</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>録音に失敗しました</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>サウンドデバイスのエラー</translation>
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
      <translation>%1が見つかりません</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>%1が見つかりません: %2 は存在しません。</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>フォルダー</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>%1を開くプログラムがありません</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>%1を開くプログラムが設定されていません: %2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>開けません</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>デスクトップに%1を開くプログラムが設定されていません。場所は次のとおりです:</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>パス</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>パスをコピー(&amp;C)</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>音を再生できる実際の出力デバイスがありません。</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>トラックファイル %1 に書き込めません: %2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>トラックファイル %1 を作成できません: %2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>最後の録音を開く(&amp;O)</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>最後の録音をフォルダーに表示(&amp;F)</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>今回の録音一覧(&amp;U)...</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>録音</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>今回の録音一覧</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>Calderwave の起動後に録音したトラック(&amp;T):</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>録音一覧</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>名前</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>長さ</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>タイトル</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>開く(&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>フォルダーに表示(&amp;S)</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>ゴミ箱へ移動(&amp;T)</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>録音</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>%1 をゴミ箱に移動できませんでした。元のフォルダーに残っています。</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>出力デバイス %1 がなくなりました。当面 %2 で再生します</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>出力デバイス %1 で障害が発生しました。当面 %2 で再生します</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>出力デバイス %1 で障害が発生しました。再びそのデバイスで再生します</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>出力デバイス %1 で再び障害が発生しました。出力デバイスが接続または切断されるまで音はモニターされません</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>出力が %1 に戻りました</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>再び %1 で再生しています</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>仮想デバイスのモニターに失敗しました。再び %1 で再生します</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>サウンドサーバーが再起動しました。音は再び %1 に送られます</translation>
    </message>
    <message>
      <source>device</source>
      <translation>デバイス</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>仮想デバイスに入力がありません。音はモニターされません</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>サウンドサーバーが再起動しました。仮想デバイスは再び利用できます</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>サウンドサーバーが再起動しました。仮想デバイスに入力がありません</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>移動したストリームの一覧を書き込めません (%1)。そのため、選んだプログラムのストリームは移動されず、録音されません</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>移動したストリームの一覧を書き込めません (%1)。そのため、除外したプログラムのストリームは移動されず、録音されます</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>仮想デバイス「%1」が削除され、作り直せません。何も録音できません</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>仮想デバイス「%1」が削除されましたが、再び利用できます</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>仮想デバイス「%1」が削除され、入力がありません。何も録音できません</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>仮想デバイス「%1」が削除されたため作り直し、音を再び %2 に送っています</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>なし</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>出力デバイス「%1」はモニターに使えません: サウンドサーバー上の名前 (%2) に英字、数字、._-:@+ 以外の文字が含まれており、安全に渡せませんでした。代わりの出力: %3。</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>%1 に名前を変更できませんでした: トラック名が録音したファイルを指していません</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>%1 に名前を変更できませんでした: %2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>タグなし: %1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>終了(&amp;X)</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>停止(&amp;S)</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>録音(&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>隠す(&amp;H)</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>表示(&amp;S)</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave: 録音中</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave: 待機中</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>現在このプログラムのバージョン %1.%2 を使用しています。最新バージョン %3.%4 がオンラインで公開されています。詳しい情報を表示しますか?</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>Calderwave の最新バージョンがすでにインストールされています。</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>更新を確認できませんでした。</translation>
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
      <translation>--record、--stop、--pause、--new-track は一度に 1 つだけ指定できます</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>詳しくは「calderwave --help」を実行してください。</translation>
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
      <translation>使い方: calderwave [オプション]
コンピューターで再生中の音を、小さなウィンドウで MP3、FLAC、Ogg Opus のいずれか (オプションで選択) の
ファイル (トラックごとに 1 つ) に録音します。

ウィンドウがすでに開いているときにこれらのオプションのいずれかを付けると、開いているウィンドウが
それを実行し、このコマンドはすぐに終了します (デスクトップのショートカットやスクリプト用)。
ウィンドウが開いていなければ、ウィンドウが開いてそれを実行します:
  --record      録音を開始 (録音中は何もしない)
  --stop        録音を停止 (録音中でなければ何もしない)
  --pause       録音を一時停止、または一時停止中の録音を再開
  --new-track   現在のトラックを終えて新しいトラックを開始 (または録音を開始)

  -h, --help    このヘルプを表示して終了
      --version バージョンを表示して終了

Qt の標準オプション (-platform など) も使用できます。
ウィンドウでは: Ctrl+R 録音/停止、Ctrl+P 一時停止、Ctrl+N 新しいトラック、Ctrl+O オプション、F1 ヘルプ。

終了ステータス: ウィンドウが正常に閉じられたか、開いているウィンドウがコマンドを受け付けた場合は 0、
サウンドサーバーが応答しない場合は 1、同時に使えないオプションの場合は 2、
Calderwave はすでに実行中だがコマンドを受け付けなかった場合は 3 (ウィンドウなしの録音が実行中か、
ウィンドウが応答しない)。
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>lame_enc.DLL の読み込みエラー
MP3 エンコーダー %1 を読み込めませんでした (Debian パッケージ %2): %3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>LAME のインターフェースを取得できません</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>MP3 エンコーダーでエラーが発生しました (LAME エラー %1)。</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>FLAC レコーダー</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC、ロスレス、入力音声のサンプリングレート</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>ロスレス</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>FLAC はすべてのサンプルを保持します: ビットレートは音に応じて変わります</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>自動</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>入力音声のサンプリングレート</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>OPUS レコーダー</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbps、48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>MP3 レコーダー</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>%1 kbit/s・%2 Hz を選択。MP3 では %3 kbit/s・%4 Hz になります</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>オプション</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>出力形式:</translation>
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
      <translation>録音形式:</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>ビットレート:</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>サンプリングレート:</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>圧縮レベル:</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>どのレベルでも音声は同じです。レベルが高いほど時間がかかり、ファイルは小さくなります。</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>制御:</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>無音が次より長いときに自動で分割</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>無音の長さ (ミリ秒)</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>トラックが次より短いときは保存しない</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>保存する最短トラック (秒)</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>自動的に更新を確認</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>ミリ秒</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>秒</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>この機能により、音楽を 1 曲ずつ自動で録音できます。</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>自動的に更新を確認します。</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>再生中の情報:</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>各トラックにタイトル、アーティスト、アルバム、カバー画像を書き込む</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>プレーヤーが次の曲を再生したら新しいトラックを開始</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%、%title%、%album%、%track% はプレーヤーが通知する内容に置き換えられます。空欄の場合は開始時刻で名前が付けられます。</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>各トラックにタイトル、アーティスト、アルバム、カバー画像を書き込みます。</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>プレーヤーが次の曲を再生したら新しいトラックを開始します。</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>トラック名:</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>録音元:</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>再生中のすべての音</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>チェックしたプログラムのみ</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>チェックしたプログラム以外すべて</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>現在再生中のプログラムと以前に選んだプログラムです。スペースキーで現在の項目のチェックを切り替えます。</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>録音:</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>プログラム:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>キャンセル</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (再生していません)</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1 (最速)</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1 (既定)</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1 (最小)</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>MP3 には %1 Hz がありません: ファイルは %2 Hz になります。</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>MP3 には %2 Hz で %1 kbit/s がありません: ファイルは %3 kbit/s になります。</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>MP3 には %2 Hz で %1 kbit/s がありません: ファイルは %3 kbit/s・%4 Hz になります。</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>トラックを保存したらデスクトップに通知</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>トラックを保存したらデスクトップに通知します (トラックごとに 1 件)。</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>何もチェックされていません: 再生中のすべての音を録音します。</translation>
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
      <translation>、</translation>
    </message>
    <message numerus="yes">
      <source>%1 and %n more</source>
      <translation>
        <numerusform>%1 ほか %n 件</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>%1 以外すべて</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>録音中です。録音を停止して Calderwave を終了しますか?</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>停止して終了(&amp;S)</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>録音を続ける(&amp;K)</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>%2 から %3 までの整数 (%1) が必要です。「%4」は使えません</translation>
    </message>
    <message>
      <source>, </source>
      <translation>、</translation>
    </message>
    <message>
      <source>%1 or %2</source>
      <translation>%1 または %2</translation>
    </message>
    <message>
      <source>wants a program's name (see --list-apps), not an empty text</source>
      <translation>プログラム名 (--list-apps を参照) が必要です。空のテキストは使えません</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>%1 バイト以内のプログラム名が必要です</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>指定できるプログラムは %1 個までです</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>N 秒後に停止 (1 から %1)</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>秒</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>トラックをフォルダー DIR に書き込む (なければ作成)</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>フォルダーが必要です。空のテキストは使えません</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>フォルダーが必要です。「%1」は使えません (%2)</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>トラックの形式: mp3、flac (ロスレス、入力のサンプリングレートで 16 ビット)、または opus (Ogg Opus、48000 Hz)</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>mp3、flac、opus のいずれかが必要です。「%1」は使えません</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>形式のビットレート (kbit/s): MP3 は %1 (22050 Hz では最大 160、32000 Hz 以上では最小 32)、Opus は %2 から %3 (既定 %4)、FLAC にはありません。--format がない場合は MP3 の値のいずれかで、設定の形式で使われます</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>FLAC の圧縮レベル、%1 (最速) から %2 (最小のファイル)、既定は %3。どのレベルでも音声は同じです</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>%1 から %2 までの整数が必要です。「%3」は使えません</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>MP3 のサンプリングレート (Hz): %1 (96000 は 48000 になります)。FLAC は入力のレートのまま、Opus は常に 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>%1 (Hz) のいずれかが必要です。「%2」は使えません</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>デジタル無音が MS ミリ秒続いたら新しいトラックを開始 (%1 から %2)</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>ミリ秒</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>無音で新しいトラックを開始しない</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>音声が N 秒未満の完成したトラックを削除 (%1 から %2)</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>短くてもすべてのトラックを保存</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>トラックにタグを書き込まない (MP3 では ID3、FLAC と Opus では Vorbis コメント)</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>メディアプレーヤーが次の曲を通知しても新しいトラックを開始しない</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>メディアプレーヤーが通知する内容でトラックに名前を付ける。例: '%artist% - %title%' (%album% と %track% も使用可)。情報が不明なトラックや PATTERN が空の場合は時刻で名前が付けられます</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>プログラム NAME 以外をすべて録音 (複数なら繰り返し指定)。そのプログラムのストリームは自分の出力で再生され、録音されません</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>既定の出力とモニターには手を付けず、仮想デバイスに送られた音だけを録音 (例: paplay --device=brindlecast_recorder)</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>エラーのみを表示</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>バージョンを表示して終了</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>このヘルプを表示して終了</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>FLAC (ロスレス) には適用されません</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>Opus では %1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>%1 (kbit/s) のいずれかが必要です。「%2」は使えません</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>不明なオプション「%1」</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>予期しない引数「%1」</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 は値を取りません</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 には値 (%2) が必要です</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 と %2 は同時に指定できません</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate は MP3 にのみ適用されます (FLAC は入力のサンプリングレートのまま、Opus は常に 48000 Hz)</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level は FLAC にのみ適用されます</translation>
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
      <translation>使い方: calderwave-record [オプション]...

コンピューターで再生中のすべての音を、MP3、FLAC、Opus のいずれかのファイル (トラックごとに 1 つ) に
録音し、各トラックの開始時の現地時刻で名前を付けます。音は仮想デバイス「Brindlecast Recorder」を経由して
届きます。このデバイスはなければサウンドサーバー上に作成され、録音中は既定の出力になります。モニター経路により、
音は自分の出力デバイスで聞こえ続け、終了後はそのデバイスが再び既定になります。--no-monitor の場合はどちらも
行わず、プログラムが仮想デバイスに送った音だけを録音します。

出力フォルダー、形式、ビットレート、サンプリングレート、トラックの規則は Calderwave の設定
(~/.config/Calderwave/Settings.conf) に従います。以下のオプションはこの実行に限ってそれらを変更し、
いずれかを指定した実行では設定を保存しません。何を録音するか (すべて、一部のプログラムのみ、一部以外の
すべて) も、--app または --except を指定しない限り設定に従います。

録音は Ctrl+C、SIGTERM、SIGHUP、または --seconds の経過で終了し、最後のトラックは完成させます。
端末では状態行に経過時間とレベルが表示され、それ以外ではトラックのイベントごとに 1 行が出力されます。
エラーは標準エラー出力に書き込まれます。

オプション:
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
終了ステータス:
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>録音が正常に終了した (シグナル、または --seconds で指定した時間)
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>録音に失敗した、または仮想デバイスに入力がない (サウンドサーバーが応答しない)
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>コマンドラインを解釈できない、値が範囲外、または出力フォルダーに
     書き込めない
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave (ウィンドウまたは別の録音プロセス) がこのユーザーセッションですでに実行中。
     何も変更していません
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>形式: FLAC、ロスレス、入力のサンプリングレートで 16 ビットステレオ、圧縮レベル %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>形式: Opus、%1 kbit/s、48000 Hz、ステレオ</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>形式: MP3、%1 kbit/s、エンコーダーが選ぶサンプリングレート、ジョイントステレオ</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>形式: MP3、%1 kbit/s、%2 Hz、ジョイントステレオ</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation> (%1 Hz を選択: MP3 にはこのレートがありません)</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation> (%1 kbit/s を選択: MP3 には %2 Hz でこのビットレートがありません)</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>(プログラムが選ばれていません)</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>次のみ録音: %1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>次以外すべて録音: %1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>--list-apps が示す名前のプログラム NAME だけを録音 (複数なら繰り返し指定。実行ファイル名、または実行ファイル名と '/' とアプリケーション名で、electron のように同じ実行ファイルのプログラムを区別します)。そのプログラムの再生中のストリームと新しいストリームはすべて仮想デバイスに移され、モニター経由で聞こえます。既定の出力と他のプログラムはそのままです。まだ起動していないプログラムは起動を待ちます</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>現在再生中のプログラムを 1 行に 1 つずつ一覧表示して終了: --app や --except に渡す NAME (端末が解釈してしまう文字は \xNN や \uNNNN、バックスラッシュは \\ と書かれ、--app はこれらを元に戻します)、タブ、サウンドサーバーでのプログラム名</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>すべて録音(&amp;E)</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>次のみ録音(&amp;O)</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>次以外すべて録音(&amp;X)</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1 (再生していません)</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>再生中のプログラムはありません</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>タスクスケジューラ</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>有効にする</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>日時</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>録音開始</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>録音停止</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>録音開始:</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>録音停止:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>キャンセル</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>FLAC エンコーダーを作成できませんでした。</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>FLAC エンコーダーは %1 Hz に対応していません。</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>FLAC エンコーダーでエラーが発生しました (%1)。</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>Opus エンコーダーを作成できませんでした。</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>Opus エンコーダーは %1 Hz に対応していません (%2)。</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>Opus エンコーダーが設定を受け付けませんでした。</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>Opus エンコーダーでエラーが発生しました (%1)。</translation>
    </message>
  </context>
  <context>
    <name>TrackNotices</name>
    <message>
      <source>%1 s</source>
      <translation>%1 秒</translation>
    </message>
    <message>
      <source>Deleted: shorter than %1 s</source>
      <translation>削除: %1 秒未満</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1 (%2) は短すぎるため削除されました: オプションの「トラックが %3 秒より短いときは保存しない」。</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>トラック消失</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>トラック消失: 録音中に %1 が削除されました。</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>保存 %1: %2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>%1 を保存しました (%2)。</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>%1 を保存しました (%2): %3。</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>トラックを保存しました</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1 (%2)、保存先 %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>トラックを保存しました: %1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>カバー画像がローカルファイルではありません (%1)</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>カバー画像 %1 がないか、ファイルでないか、16 MiB を超えています</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>カバー画像 %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>カバー画像 %1 を読み込めませんでした</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>カバー画像 %1 は JPEG でも PNG でもありません</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>タグを書き込むためにトラックを開けませんでした</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>トラックにはタグを付けられる MP3、FLAC、Opus の音声がありません</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>トラックの横にタグ付きコピーを置く場所がありません: %1。トラックはタグなしのままです</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>コピーにタグを書き込めませんでした。トラックはタグなしのままです</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>タグ付きコピーを書き込めませんでした (%1)。トラックはタグなしのままです</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>トラック名が録音したファイルを指していません</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>タグ付きコピーでトラックを置き換えられませんでした: %1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>カバー画像 %1 が 16 MiB を超えています</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>タグ付きコピーを最後まで読み返せませんでした。トラックはタグなしのままです</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>フォルダーではありません</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>XDG_DATA_HOME も HOME も設定されていません: 出力デバイス名を保存するデータフォルダーがないため、既定の出力は変更されません。「Brindlecast Recorder」に送られた音だけを録音します</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave はこのセッションですでに実行中です。2 つ目は起動しません</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>仮想デバイス「Brindlecast Recorder」に録音する入力がありません。サウンドサーバーは動いていますか?</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation> (--no-monitor のため、仮想デバイスに送られた音だけを録音します)</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>録音に失敗しました。</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>サウンドサーバーが応答しません</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>専用のランタイムフォルダーがありません (%1)。XDG_RUNTIME_DIR を設定してください</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>停止シグナルを待機できません: %1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>再生中: %1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>出力フォルダー「%1」に書き込めません: %2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>%1 個のプログラムを一覧に表示していません: %2 バイトを超える名前は選べません</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>現在何も再生していません</translation>
    </message>
  </context>
</TS>
