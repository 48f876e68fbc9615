<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
  <context>
    <name>CAboutDlg</name>
    <message>
      <source>About Calderwave</source>
      <translation>关于 Calderwave</translation>
    </message>
    <message>
      <source>Calderwave icon</source>
      <translation>Calderwave 图标</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>Calderwave, Version %1</source>
      <translation>Calderwave，版本 %1</translation>
    </message>
    <message>
      <source>Records what the computer plays as MP3, FLAC or Opus files.</source>
      <translation>将计算机播放的声音录制为 MP3、FLAC 或 Opus 文件。</translation>
    </message>
    <message>
      <source>Free software under the GNU General Public License, version 3 or later; it comes with no warranty.
Built with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib and libcurl.</source>
      <translation>自由软件，依据 GNU 通用公共许可证第 3 版或更高版本发布；不提供任何担保。
使用 LAME（MP3）、libFLAC（FLAC）、libopus 和 libopusenc（Opus）、Qt、TagLib、GLib 和 libcurl 构建。</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveApp</name>
    <message>
      <source>Calderwave cannot record: no sound server answers, so its virtual device "Brindlecast Recorder" has nothing to record from.

Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "systemctl --user start pipewire-pulse" or "pulseaudio --start", then start Calderwave again.</source>
      <translation>Calderwave 无法录音：没有声音服务器响应，因此其虚拟设备“Brindlecast Recorder”没有可录制的声音。

请启动桌面的声音服务器（带 pipewire-pulse 的 PipeWire，或 PulseAudio），例如运行“systemctl --user start pipewire-pulse”或“pulseaudio --start”，然后重新启动 Calderwave。</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session</source>
      <translation>Calderwave 已在此会话中运行</translation>
    </message>
    <message>
      <source>neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is</source>
      <translation>XDG_DATA_HOME 和 HOME 均未设置：没有可保存声音输出设备名称的数据文件夹，因此默认输出保持不变</translation>
    </message>
    <message>
      <source>no private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>没有可用的私有运行时文件夹（%1）；请设置 XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>Calderwave found no private folder to run in (%1). Set XDG_RUNTIME_DIR to a folder only you can use.</source>
      <translation>Calderwave 找不到私有运行时文件夹（%1）。请将 XDG_RUNTIME_DIR 设置为只有您能使用的文件夹。</translation>
    </message>
    <message>
      <source>Calderwave is already recording in this session (calderwave-record).</source>
      <translation>Calderwave 已在此会话中录音（calderwave-record）。</translation>
    </message>
    <message>
      <source>no sound server answers: the virtual device "Brindlecast Recorder" has nothing to record from</source>
      <translation>没有声音服务器响应：虚拟设备“Brindlecast Recorder”没有可录制的声音</translation>
    </message>
    <message>
      <source>the running Calderwave did not take the command "%1"</source>
      <translation>正在运行的 Calderwave 未接受命令“%1”</translation>
    </message>
  </context>
  <context>
    <name>CCalderwaveDlg</name>
    <message>
      <source>Status</source>
      <translation>状态</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>时间</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>类型</translation>
    </message>
    <message>
      <source>Bit rate, kbit/s</source>
      <translation>比特率，kbit/s</translation>
    </message>
    <message>
      <source>Mode</source>
      <translation>模式</translation>
    </message>
    <message>
      <source>Sample rate, Hz</source>
      <translation>采样率，Hz</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>录音</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>暂停</translation>
    </message>
    <message>
      <source>New track</source>
      <translation>新音轨</translation>
    </message>
    <message>
      <source>Speaker</source>
      <translation>扬声器</translation>
    </message>
    <message>
      <source>Change output folder</source>
      <translation>更改输出文件夹</translation>
    </message>
    <message>
      <source>Open output folder</source>
      <translation>打开输出文件夹</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>选项</translation>
    </message>
    <message>
      <source>Schedule</source>
      <translation>计划</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>帮助</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>关闭</translation>
    </message>
    <message>
      <source>Minimise</source>
      <translation>最小化</translation>
    </message>
    <message>
      <source>Close window</source>
      <translation>关闭窗口</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>录音失败。</translation>
    </message>
    <message>
      <source>Ready!</source>
      <translation>就绪！</translation>
    </message>
    <message>
      <source>Stereo</source>
      <translation>立体声</translation>
    </message>
    <message>
      <source>Now playing</source>
      <translation>正在播放</translation>
    </message>
    <message>
      <source>Notice: none</source>
      <translation>通知：无</translation>
    </message>
    <message>
      <source>Schedule: none</source>
      <translation>计划：无</translation>
    </message>
    <message>
      <source>Spectrum meter</source>
      <translation>频谱表</translation>
    </message>
    <message>
      <source>The level of the recorded sound in 18 frequency bands</source>
      <translation>录制声音在 18 个频段中的电平</translation>
    </message>
    <message>
      <source>Output folder</source>
      <translation>输出文件夹</translation>
    </message>
    <message>
      <source>Output folder: Enter uses a typed folder</source>
      <translation>输出文件夹：按 Enter 使用输入的文件夹</translation>
    </message>
    <message>
      <source>%1 (%2)</source>
      <translation>%1（%2）</translation>
    </message>
    <message>
      <source>%1: %2</source>
      <translation>%1：%2</translation>
    </message>
    <message>
      <source>Calderwave</source>
      <translation>Calderwave</translation>
    </message>
    <message>
      <source>Schedule ended by Stop</source>
      <translation>计划已被停止结束</translation>
    </message>
    <message>
      <source>The schedule ended: the recording was stopped by hand.</source>
      <translation>计划已结束：录音已被手动停止。</translation>
    </message>
    <message>
      <source>Recording into:
%1</source>
      <translation>正在录制到：
%1</translation>
    </message>
    <message>
      <source>Ready</source>
      <translation>就绪</translation>
    </message>
    <message>
      <source>Paused</source>
      <translation>已暂停</translation>
    </message>
    <message>
      <source>Recording</source>
      <translation>正在录音</translation>
    </message>
    <message>
      <source>all but %1</source>
      <translation>除 %1 外的全部</translation>
    </message>
    <message>
      <source>, </source>
      <translation>、</translation>
    </message>
    <message>
      <source>%1:
%2</source>
      <translation>%1：
%2</translation>
    </message>
    <message>
      <source>Status: %1: %2</source>
      <translation>状态：%1：%2</translation>
    </message>
    <message>
      <source>What is recorded:
%1</source>
      <translation>录制内容：
%1</translation>
    </message>
    <message>
      <source>%1 gone; on %2</source>
      <translation>%1 已断开；改用 %2</translation>
    </message>
    <message>
      <source>%1 failed; on %2</source>
      <translation>%1 故障；改用 %2</translation>
    </message>
    <message>
      <source>%1 failed; playing again</source>
      <translation>%1 故障；重新播放</translation>
    </message>
    <message>
      <source>%1 failed; not monitored</source>
      <translation>%1 故障；未监听</translation>
    </message>
    <message>
      <source>%1: back</source>
      <translation>%1：已恢复</translation>
    </message>
    <message>
      <source>%1: playing again</source>
      <translation>%1：重新播放</translation>
    </message>
    <message>
      <source>%1: monitoring again</source>
      <translation>%1：重新监听</translation>
    </message>
    <message>
      <source>%1: server restarted</source>
      <translation>%1：服务器已重启</translation>
    </message>
    <message>
      <source>Notice: %1</source>
      <translation>通知：%1</translation>
    </message>
    <message>
      <source>This build has no update server configured.</source>
      <translation>此版本未配置更新服务器。</translation>
    </message>
    <message>
      <source>Saving to %1</source>
      <translation>保存到 %1</translation>
    </message>
    <message>
      <source>Cannot write into %1: the tracks go to %2.</source>
      <translation>无法写入 %1：音轨将保存到 %2。</translation>
    </message>
    <message>
      <source>Scheduled %1–%2</source>
      <translation>已计划 %1–%2</translation>
    </message>
    <message>
      <source>Scheduled from %1 to %2</source>
      <translation>已计划：从 %1 到 %2</translation>
    </message>
    <message>
      <source>Schedule: %1</source>
      <translation>计划：%1</translation>
    </message>
    <message>
      <source>&amp;About Calderwave...</source>
      <translation>关于 Calderwave(&amp;A)...</translation>
    </message>
    <message>
      <source>Calderwave menu</source>
      <translation>Calderwave 菜单</translation>
    </message>
    <message>
      <source>Lost %1 s</source>
      <translation>丢失 %1 秒</translation>
    </message>
    <message>
      <source>%1 s of audio were lost: the recording fell behind.</source>
      <translation>丢失了 %1 秒音频：录音跟不上。</translation>
    </message>
    <message>
      <source>Now playing: what a media player reports it plays shows here (none yet)</source>
      <translation>正在播放：媒体播放器报告正在播放的内容会显示在这里（暂无）</translation>
    </message>
    <message>
      <source>Now playing:
%1</source>
      <translation>正在播放：
%1</translation>
    </message>
    <message>
      <source>the output folder</source>
      <translation>输出文件夹</translation>
    </message>
    <message>
      <source>the help page</source>
      <translation>帮助页面</translation>
    </message>
  </context>
  <context>
    <name>CConsoleObserver</name>
    <message>
      <source>Track closed: %1 (%2 s, kept)%3</source>
      <translation>音轨已关闭：%1（%2 秒，已保留）%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, deleted as too short)%3</source>
      <translation>音轨已关闭：%1（%2 秒，因太短已删除）%3</translation>
    </message>
    <message>
      <source>Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3</source>
      <translation>音轨已关闭：%1（%2 秒，已丢失：文件在录制过程中被删除）%3</translation>
    </message>
    <message>
      <source>silence</source>
      <translation>静音</translation>
    </message>
    <message>
      <source>Output folder: %1</source>
      <translation>输出文件夹：%1</translation>
    </message>
    <message>
      <source>Track opened: %1</source>
      <translation>音轨已打开：%1</translation>
    </message>
    <message>
      <source>Track note: %1: %2</source>
      <translation>音轨备注：%1：%2</translation>
    </message>
    <message>
      <source>Audio lost: %1 s (the recording fell behind)</source>
      <translation>音频丢失：%1 秒（录音跟不上）</translation>
    </message>
    <message>
      <source>Recording stopped: %1</source>
      <translation>录音已停止：%1</translation>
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
      <translation>计划录音已开始</translation>
    </message>
    <message>
      <source>Recording until %1.</source>
      <translation>录音至 %1。</translation>
    </message>
    <message>
      <source>Scheduled recording stopped</source>
      <translation>计划录音已停止</translation>
    </message>
    <message>
      <source>The tracks are in %1</source>
      <translation>音轨位于 %1</translation>
    </message>
    <message>
      <source>Recording failed</source>
      <translation>录音失败</translation>
    </message>
    <message>
      <source>Sound device error</source>
      <translation>声音设备错误</translation>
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
      <translation>找不到%1</translation>
    </message>
    <message>
      <source>Cannot find %1: %2 is not there.</source>
      <translation>找不到%1：%2 不存在。</translation>
    </message>
    <message>
      <source>the folder</source>
      <translation>文件夹</translation>
    </message>
    <message>
      <source>No program to open %1</source>
      <translation>没有可打开%1的程序</translation>
    </message>
    <message>
      <source>No program is set up to open %1: %2</source>
      <translation>未设置可打开%1的程序：%2</translation>
    </message>
    <message>
      <source>Cannot Open</source>
      <translation>无法打开</translation>
    </message>
    <message>
      <source>The desktop has no program set up to open %1. It is here:</source>
      <translation>桌面没有设置可打开%1的程序。它位于：</translation>
    </message>
    <message>
      <source>Path</source>
      <translation>路径</translation>
    </message>
    <message>
      <source>&amp;Copy path</source>
      <translation>复制路径(&amp;C)</translation>
    </message>
  </context>
  <context>
    <name>CPipe</name>
    <message>
      <source>No real sound output to play the sound on.</source>
      <translation>没有可播放声音的真实声音输出设备。</translation>
    </message>
  </context>
  <context>
    <name>CRecordSession</name>
    <message>
      <source>Unable to write the track file %1: %2</source>
      <translation>无法写入音轨文件 %1：%2</translation>
    </message>
    <message>
      <source>Unable to create the track file %1: %2</source>
      <translation>无法创建音轨文件 %1：%2</translation>
    </message>
  </context>
  <context>
    <name>CRecordingActions</name>
    <message>
      <source>&amp;Open Last Recording</source>
      <translation>打开最近的录音(&amp;O)</translation>
    </message>
    <message>
      <source>Show Last Recording in &amp;Folder</source>
      <translation>在文件夹中显示最近的录音(&amp;F)</translation>
    </message>
    <message>
      <source>Recordings of This R&amp;un...</source>
      <translation>本次运行的录音(&amp;U)...</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>录音</translation>
    </message>
  </context>
  <context>
    <name>CRecordingsDlg</name>
    <message>
      <source>Recordings of This Run</source>
      <translation>本次运行的录音</translation>
    </message>
    <message>
      <source>&amp;Tracks recorded since Calderwave started:</source>
      <translation>Calderwave 启动以来录制的音轨(&amp;T)：</translation>
    </message>
    <message>
      <source>Recordings</source>
      <translation>录音</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>名称</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>时长</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>标题</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>打开(&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Show in Folder</source>
      <translation>在文件夹中显示(&amp;S)</translation>
    </message>
    <message>
      <source>Move to &amp;Trash</source>
      <translation>移到回收站(&amp;T)</translation>
    </message>
    <message>
      <source>the recording</source>
      <translation>录音</translation>
    </message>
    <message>
      <source>%1 could not be moved to the trash; it is still in its folder.</source>
      <translation>无法将 %1 移到回收站；它仍在原文件夹中。</translation>
    </message>
  </context>
  <context>
    <name>CRouting</name>
    <message>
      <source>Sound output %1 is gone; playing on %2 meanwhile</source>
      <translation>声音输出设备 %1 已断开；暂时在 %2 上播放</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on %2 meanwhile</source>
      <translation>声音输出设备 %1 出现故障；暂时在 %2 上播放</translation>
    </message>
    <message>
      <source>Sound output %1 failed; playing on it again</source>
      <translation>声音输出设备 %1 出现故障；重新在其上播放</translation>
    </message>
    <message>
      <source>Sound output %1 failed again; the sound is not monitored until an output device comes or goes</source>
      <translation>声音输出设备 %1 再次出现故障；在有输出设备连接或断开之前，声音不会被监听</translation>
    </message>
    <message>
      <source>Sound output back on %1</source>
      <translation>声音输出已回到 %1</translation>
    </message>
    <message>
      <source>Playing the sound on %1 again</source>
      <translation>重新在 %1 上播放声音</translation>
    </message>
    <message>
      <source>Monitoring of the virtual device failed; playing on %1 again</source>
      <translation>虚拟设备的监听失败；重新在 %1 上播放</translation>
    </message>
    <message>
      <source>The sound server restarted; sound routed again to %1</source>
      <translation>声音服务器已重启；声音已重新路由到 %1</translation>
    </message>
    <message>
      <source>device</source>
      <translation>设备</translation>
    </message>
    <message>
      <source>The virtual device has no input now; the sound is not monitored</source>
      <translation>虚拟设备现在没有输入；声音未被监听</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device is there again</source>
      <translation>声音服务器已重启；虚拟设备已恢复</translation>
    </message>
    <message>
      <source>The sound server restarted; the virtual device has no input now</source>
      <translation>声音服务器已重启；虚拟设备现在没有输入</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the chosen programs' streams are not moved and not recorded</source>
      <translation>无法写入已移动流的列表（%1），因此所选程序的流不会被移动，也不会被录制</translation>
    </message>
    <message>
      <source>Cannot write the list of moved streams (%1), so the excluded programs' streams are not moved and are recorded</source>
      <translation>无法写入已移动流的列表（%1），因此被排除程序的流不会被移动，而会被录制</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and cannot be made again; nothing can be recorded</source>
      <translation>虚拟设备“%1”已被移除且无法重新创建；无法录制任何内容</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; it is there again</source>
      <translation>虚拟设备“%1”已被移除；现已恢复</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed and has no input now; nothing can be recorded</source>
      <translation>虚拟设备“%1”已被移除，现在没有输入；无法录制任何内容</translation>
    </message>
    <message>
      <source>The virtual device "%1" was removed; made again, sound routed again to %2</source>
      <translation>虚拟设备“%1”已被移除；已重新创建，声音已重新路由到 %2</translation>
    </message>
    <message>
      <source>no other output</source>
      <translation>无</translation>
    </message>
    <message>
      <source>Sound output "%1" cannot be used for the monitoring: its name on the sound server (%2) holds characters other than letters, digits and ._-:@+, which could not be passed on safely; the sound plays on %3 instead.</source>
      <translation>声音输出设备“%1”不能用于监听：它在声音服务器上的名称（%2）含有字母、数字和 ._-:@+ 以外的字符，无法安全传递；替代输出：%3。</translation>
    </message>
  </context>
  <context>
    <name>CTrackFinisher</name>
    <message>
      <source>not renamed to %1: the track's name no longer names the recorded file</source>
      <translation>未重命名为 %1：音轨名称已不再指向录制的文件</translation>
    </message>
    <message>
      <source>not renamed to %1: %2</source>
      <translation>未重命名为 %1：%2</translation>
    </message>
    <message>
      <source>not tagged: %1</source>
      <translation>未写入标签：%1</translation>
    </message>
  </context>
  <context>
    <name>CTrayIcon</name>
    <message>
      <source>E&amp;xit</source>
      <translation>退出(&amp;X)</translation>
    </message>
    <message>
      <source>&amp;Stop</source>
      <translation>停止(&amp;S)</translation>
    </message>
    <message>
      <source>&amp;Record</source>
      <translation>录音(&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Hide</source>
      <translation>隐藏(&amp;H)</translation>
    </message>
    <message>
      <source>&amp;Show</source>
      <translation>显示(&amp;S)</translation>
    </message>
    <message>
      <source>Calderwave: recording</source>
      <translation>Calderwave：正在录音</translation>
    </message>
    <message>
      <source>Calderwave: ready</source>
      <translation>Calderwave：就绪</translation>
    </message>
  </context>
  <context>
    <name>CUpdateCheck</name>
    <message>
      <source>You currently use version %1.%2 of this program. The newest version %3.%4 is available online. Do you want to see more information?</source>
      <translation>您当前使用的是本程序的 %1.%2 版。最新的 %3.%4 版已在线提供。是否查看更多信息？</translation>
    </message>
    <message>
      <source>You already have the latest version of Calderwave installed.</source>
      <translation>您已安装最新版本的 Calderwave。</translation>
    </message>
    <message>
      <source>Unable to check for updates.</source>
      <translation>无法检查更新。</translation>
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
      <translation>--record、--stop、--pause 和 --new-track 一次只能使用一个</translation>
    </message>
    <message>
      <source>Try 'calderwave --help' for more information.</source>
      <translation>请尝试执行“calderwave --help”以获取更多信息。</translation>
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
      <translation>用法：calderwave [选项]
在一个小窗口中将计算机播放的声音录制为 MP3、FLAC 或 Ogg Opus 文件（在选项中选择），每首音轨一个文件。

如果窗口已经打开，使用下列选项之一时由已打开的窗口执行，本命令立即结束（适用于桌面快捷键
和脚本）；如果没有打开的窗口，则打开窗口并执行：
  --record      开始录音（正在录音时不执行任何操作）
  --stop        停止录音（没有录音时不执行任何操作）
  --pause       暂停录音，或继续已暂停的录音
  --new-track   结束当前音轨并开始新音轨（或开始录音）

  -h, --help    显示此帮助并退出
      --version 显示版本并退出

也接受 Qt 的标准选项（例如 -platform）。
在窗口中：Ctrl+R 录音/停止，Ctrl+P 暂停，Ctrl+N 新音轨，Ctrl+O 选项，F1 帮助。

退出状态：窗口正常关闭或已打开的窗口接受了命令时为 0，
没有声音服务器响应时为 1，选项不能同时使用时为 2，
Calderwave 已在运行但未接受命令时为 3（无窗口录音程序正在运行，或其窗口没有响应）。
</translation>
    </message>
  </context>
  <context>
    <name>EncoderStream</name>
    <message>
      <source>Error loading lame_enc.DLL
The MP3 encoder %1 could not be loaded (Debian package %2): %3</source>
      <translation>加载 lame_enc.DLL 时出错
无法加载 MP3 编码器 %1（Debian 软件包 %2）：%3</translation>
    </message>
    <message>
      <source>Unable to get LAME interfaces</source>
      <translation>无法获取 LAME 接口</translation>
    </message>
    <message>
      <source>The MP3 encoder failed (LAME error %1).</source>
      <translation>MP3 编码器出错（LAME 错误 %1）。</translation>
    </message>
  </context>
  <context>
    <name>FormatLabels</name>
    <message>
      <source>FLAC RECORDER</source>
      <translation>FLAC 录音机</translation>
    </message>
    <message>
      <source>FLAC, lossless, at the sample rate the sound arrives in</source>
      <translation>FLAC，无损，采用声音输入时的采样率</translation>
    </message>
    <message>
      <source>Lossless</source>
      <translation>无损</translation>
    </message>
    <message>
      <source>FLAC keeps every sample: its bit rate follows the sound</source>
      <translation>FLAC 保留每个采样：其比特率随声音变化</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>自动</translation>
    </message>
    <message>
      <source>The sample rate the sound arrives in</source>
      <translation>声音输入时的采样率</translation>
    </message>
    <message>
      <source>OPUS RECORDER</source>
      <translation>OPUS 录音机</translation>
    </message>
    <message>
      <source>Opus %1 kbps, 48 kHz</source>
      <translation>Opus %1 kbps，48 kHz</translation>
    </message>
    <message>
      <source>MP3 RECORDER</source>
      <translation>MP3 录音机</translation>
    </message>
    <message>
      <source>%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz</source>
      <translation>已选择 %1 kbit/s、%2 Hz；MP3 实际使用 %3 kbit/s、%4 Hz</translation>
    </message>
  </context>
  <context>
    <name>OptionDlg</name>
    <message>
      <source>Option</source>
      <translation>选项</translation>
    </message>
    <message>
      <source>Output Format:</source>
      <translation>输出格式：</translation>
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
      <translation>录音格式：</translation>
    </message>
    <message>
      <source>Bit Rate:</source>
      <translation>比特率：</translation>
    </message>
    <message>
      <source>Sample Rate:</source>
      <translation>采样率：</translation>
    </message>
    <message>
      <source>Compression Level:</source>
      <translation>压缩级别：</translation>
    </message>
    <message>
      <source>Every level keeps the same audio; a higher one takes more time for a smaller file.</source>
      <translation>每个级别的音频都相同；级别越高，耗时越长，文件越小。</translation>
    </message>
    <message>
      <source>Control:</source>
      <translation>控制：</translation>
    </message>
    <message>
      <source>Automatically split when the silence is more than</source>
      <translation>静音超过以下时长时自动分割</translation>
    </message>
    <message>
      <source>Silence length, milliseconds</source>
      <translation>静音时长，毫秒</translation>
    </message>
    <message>
      <source>Do not save if the track is less than</source>
      <translation>音轨短于以下时长时不保存</translation>
    </message>
    <message>
      <source>Shortest track saved, seconds</source>
      <translation>保存的最短音轨，秒</translation>
    </message>
    <message>
      <source>Check update automatically</source>
      <translation>自动检查更新</translation>
    </message>
    <message>
      <source>milliseconds.</source>
      <translation>毫秒。</translation>
    </message>
    <message>
      <source>seconds.</source>
      <translation>秒。</translation>
    </message>
    <message>
      <source>This feature enable music to be recorded one by one automatically.</source>
      <translation>此功能可自动逐首录制音乐。</translation>
    </message>
    <message>
      <source>Check update automatically.</source>
      <translation>自动检查更新。</translation>
    </message>
    <message>
      <source>Now Playing:</source>
      <translation>正在播放：</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track</source>
      <translation>将标题、艺术家、专辑和封面写入每首音轨</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one</source>
      <translation>播放器播放下一首时开始新音轨</translation>
    </message>
    <message>
      <source>%artist%, %title%, %album% and %track% are replaced by what the player reports; empty: tracks are named by the time they began.</source>
      <translation>%artist%、%title%、%album% 和 %track% 会被替换为播放器报告的内容；留空：音轨以开始时间命名。</translation>
    </message>
    <message>
      <source>Write the title, artist, album and cover into each track.</source>
      <translation>将标题、艺术家、专辑和封面写入每首音轨。</translation>
    </message>
    <message>
      <source>Start a new track when the player plays the next one.</source>
      <translation>播放器播放下一首时开始新音轨。</translation>
    </message>
    <message>
      <source>Name tracks:</source>
      <translation>音轨命名：</translation>
    </message>
    <message>
      <source>Record From:</source>
      <translation>录制来源：</translation>
    </message>
    <message>
      <source>Everything that plays</source>
      <translation>所有正在播放的声音</translation>
    </message>
    <message>
      <source>Only the checked programs</source>
      <translation>仅勾选的程序</translation>
    </message>
    <message>
      <source>Everything except the checked programs</source>
      <translation>除勾选程序外的全部</translation>
    </message>
    <message>
      <source>The programs playing now and those chosen before; Space checks or unchecks the current one.</source>
      <translation>当前正在播放的程序和之前选择的程序；按空格键勾选或取消勾选当前项。</translation>
    </message>
    <message>
      <source>Record:</source>
      <translation>录制：</translation>
    </message>
    <message>
      <source>Programs:</source>
      <translation>程序：</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1（未在播放）</translation>
    </message>
    <message>
      <source>%1 (fastest)</source>
      <translation>%1（最快）</translation>
    </message>
    <message>
      <source>%1 (default)</source>
      <translation>%1（默认）</translation>
    </message>
    <message>
      <source>%1 (smallest)</source>
      <translation>%1（最小）</translation>
    </message>
    <message>
      <source>MP3 has no %1 Hz: the file gets %2 Hz.</source>
      <translation>MP3 不支持 %1 Hz：文件将使用 %2 Hz。</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.</source>
      <translation>MP3 在 %2 Hz 下不支持 %1 kbit/s：文件将使用 %3 kbit/s。</translation>
    </message>
    <message>
      <source>MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.</source>
      <translation>MP3 在 %2 Hz 下不支持 %1 kbit/s：文件将使用 %3 kbit/s、%4 Hz。</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved</source>
      <translation>保存音轨时通知桌面</translation>
    </message>
    <message>
      <source>Tell the desktop when a track is saved (a notification for each track).</source>
      <translation>保存音轨时通知桌面（每首音轨一条通知）。</translation>
    </message>
    <message>
      <source>Nothing is checked: everything that plays is recorded.</source>
      <translation>未勾选任何程序：将录制所有正在播放的声音。</translation>
    </message>
  </context>
  <context>
    <name>ProgramChoice</name>
    <message>
      <source>%1 (%2)</source>
      <translation>%1（%2）</translation>
    </message>
    <message>
      <source>, </source>
      <translation>、</translation>
    </message>
    <message numerus="yes">
      <source>%1 and %n more</source>
      <translation>
        <numerusform>%1 等另外 %n 个</numerusform>
      </translation>
    </message>
    <message>
      <source>everything except %1</source>
      <translation>除 %1 外的全部</translation>
    </message>
  </context>
  <context>
    <name>QuitQuestion</name>
    <message>
      <source>A recording is running. Stop it and quit Calderwave?</source>
      <translation>正在录音。要停止录音并退出 Calderwave 吗？</translation>
    </message>
    <message>
      <source>&amp;Stop and Quit</source>
      <translation>停止并退出(&amp;S)</translation>
    </message>
    <message>
      <source>&amp;Keep Recording</source>
      <translation>继续录音(&amp;K)</translation>
    </message>
  </context>
  <context>
    <name>RecordOptions</name>
    <message>
      <source>wants a whole number of %1 from %2 to %3, not '%4'</source>
      <translation>需要 %2 到 %3 之间的整数（%1），而不是“%4”</translation>
    </message>
    <message>
      <source>, </source>
      <translation>、</translation>
    </message>
    <message>
      <source>%1 or %2</source>
      <translation>%1 或 %2</translation>
    </message>
    <message>
      <source>wants a program's name (see --list-apps), not an empty text</source>
      <translation>需要程序名称（参见 --list-apps），不能为空</translation>
    </message>
    <message>
      <source>wants a program's name of at most %1 bytes</source>
      <translation>需要不超过 %1 字节的程序名称</translation>
    </message>
    <message>
      <source>takes at most %1 programs</source>
      <translation>最多接受 %1 个程序</translation>
    </message>
    <message>
      <source>stop after N seconds (1 to %1)</source>
      <translation>N 秒后停止（1 到 %1）</translation>
    </message>
    <message>
      <source>seconds</source>
      <translation>秒</translation>
    </message>
    <message>
      <source>write the tracks into the folder DIR, made if missing</source>
      <translation>将音轨写入文件夹 DIR（不存在时创建）</translation>
    </message>
    <message>
      <source>wants a folder, not an empty text</source>
      <translation>需要文件夹，不能为空</translation>
    </message>
    <message>
      <source>wants a folder, not '%1' (%2)</source>
      <translation>需要文件夹，而不是“%1”（%2）</translation>
    </message>
    <message>
      <source>the tracks' format: mp3, flac (lossless, 16-bit at the input's sample rate) or opus (Ogg Opus, 48000 Hz)</source>
      <translation>音轨格式：mp3、flac（无损，以输入采样率的 16 位）或 opus（Ogg Opus，48000 Hz）</translation>
    </message>
    <message>
      <source>wants mp3, flac or opus, not '%1'</source>
      <translation>需要 mp3、flac 或 opus，而不是“%1”</translation>
    </message>
    <message>
      <source>bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format one of the MP3 rates, used by the settings' format</source>
      <translation>格式的比特率（kbit/s）：MP3 为 %1（22050 Hz 时 MP3 最高 160，32000 Hz 及以上时最低 32）；Opus 为 %2 到 %3（默认 %4）；FLAC 没有比特率。未指定 --format 时为 MP3 的取值之一，由设置中的格式使用</translation>
    </message>
    <message>
      <source>FLAC compression level, %1 (fastest) to %2 (smallest files), default %3; the audio is the same at every level</source>
      <translation>FLAC 压缩级别，%1（最快）到 %2（文件最小），默认 %3；各级别的音频相同</translation>
    </message>
    <message>
      <source>wants a whole number from %1 to %2, not '%3'</source>
      <translation>需要 %1 到 %2 之间的整数，而不是“%3”</translation>
    </message>
    <message>
      <source>MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the input's rate, Opus is always 48000</source>
      <translation>MP3 采样率（Hz）：%1（96000 变为 48000）；FLAC 保持输入的采样率，Opus 始终为 48000</translation>
    </message>
    <message>
      <source>wants one of %1 (Hz), not '%2'</source>
      <translation>需要 %1（Hz）之一，而不是“%2”</translation>
    </message>
    <message>
      <source>start a new track after MS milliseconds of digital silence (%1 to %2)</source>
      <translation>数字静音持续 MS 毫秒后开始新音轨（%1 到 %2）</translation>
    </message>
    <message>
      <source>milliseconds</source>
      <translation>毫秒</translation>
    </message>
    <message>
      <source>never start a new track on silence</source>
      <translation>从不因静音而开始新音轨</translation>
    </message>
    <message>
      <source>delete a finished track holding less than N seconds of audio (%1 to %2)</source>
      <translation>删除音频少于 N 秒的已完成音轨（%1 到 %2）</translation>
    </message>
    <message>
      <source>keep every track, however short</source>
      <translation>保留所有音轨，无论多短</translation>
    </message>
    <message>
      <source>write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)</source>
      <translation>不向音轨写入标签（MP3 的 ID3，FLAC 和 Opus 的 Vorbis 注释）</translation>
    </message>
    <message>
      <source>do not start a new track when the media player reports the next one</source>
      <translation>媒体播放器报告下一首时不开始新音轨</translation>
    </message>
    <message>
      <source>name the tracks from what the media player reports, e.g. '%artist% - %title%' (also %album% and %track%); a track whose details are not known, or an empty PATTERN, is named by time</source>
      <translation>按媒体播放器报告的内容命名音轨，例如 '%artist% - %title%'（也可用 %album% 和 %track%）；信息未知的音轨或 PATTERN 为空时按时间命名</translation>
    </message>
    <message>
      <source>record everything but the program NAME (repeat for more): its streams play on your own output and are not recorded</source>
      <translation>录制除程序 NAME 之外的全部声音（可重复指定多个）：其流在您自己的输出设备上播放，不会被录制</translation>
    </message>
    <message>
      <source>leave the default output and the monitoring pipe alone and record only what is sent to the virtual device (e.g. paplay --device=brindlecast_recorder)</source>
      <translation>不改动默认输出和监听，只录制发送到虚拟设备的声音（例如 paplay --device=brindlecast_recorder）</translation>
    </message>
    <message>
      <source>print nothing but errors</source>
      <translation>只输出错误</translation>
    </message>
    <message>
      <source>print the version and exit</source>
      <translation>显示版本并退出</translation>
    </message>
    <message>
      <source>show this help and exit</source>
      <translation>显示此帮助并退出</translation>
    </message>
    <message>
      <source>does not apply to FLAC (lossless)</source>
      <translation>不适用于 FLAC（无损）</translation>
    </message>
    <message>
      <source>for Opus %1</source>
      <translation>对于 Opus，%1</translation>
    </message>
    <message>
      <source>wants one of %1 (kbit/s), not '%2'</source>
      <translation>需要 %1（kbit/s）之一，而不是“%2”</translation>
    </message>
    <message>
      <source>unknown option '%1'</source>
      <translation>未知选项“%1”</translation>
    </message>
    <message>
      <source>unexpected argument '%1'</source>
      <translation>意外的参数“%1”</translation>
    </message>
    <message>
      <source>%1 takes no value</source>
      <translation>%1 不接受值</translation>
    </message>
    <message>
      <source>%1 needs a value (%2)</source>
      <translation>%1 需要一个值（%2）</translation>
    </message>
    <message>
      <source>%1 and %2 contradict each other</source>
      <translation>%1 与 %2 互相矛盾</translation>
    </message>
    <message>
      <source>--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)</source>
      <translation>--rate 仅适用于 MP3（FLAC 保持输入的采样率，Opus 始终为 48000 Hz）</translation>
    </message>
    <message>
      <source>--flac-level applies to FLAC only</source>
      <translation>--flac-level 仅适用于 FLAC</translation>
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
      <translation>用法：calderwave-record [选项]...

将计算机播放的所有声音录制为 MP3、FLAC 或 Opus 文件，每首音轨一个文件，以各音轨开始时的本地
时间命名。声音通过虚拟设备“Brindlecast Recorder”到达录音程序；如果声音服务器上没有该设备，会自动
创建，并在录音期间设为默认输出；监听通道让声音继续在您自己的输出设备上播放，录音结束后该设备重新
成为默认输出。使用 --no-monitor 时两者都不会发生：只录制程序发送到虚拟设备的声音。

输出文件夹、格式、比特率、采样率和音轨规则取自 Calderwave 的设置
（~/.config/Calderwave/Settings.conf）。下列选项仅对本次运行更改这些设置；使用其中任一选项的运行
不会保存设置。录制哪些声音（全部、仅部分程序，或除部分程序外的全部）同样取自设置，除非指定了
--app 或 --except。

按 Ctrl+C、收到 SIGTERM 或 SIGHUP，或经过 --seconds 指定的时间后录音结束；最后一首音轨会被完成。
在终端中，状态行显示已用时间和电平；否则每个音轨事件输出一行纯文本。错误输出到标准错误。

选项：
</translation>
    </message>
    <message>
      <source>
Exit status:
</source>
      <translation>
退出状态：
</translation>
    </message>
    <message>
      <source>the recording ended normally (a signal, or the time given with --seconds)
</source>
      <translation>录音正常结束（收到信号，或达到 --seconds 指定的时间）
</translation>
    </message>
    <message>
      <source>the recording failed, or the virtual device has no input (no sound server answers)
</source>
      <translation>录音失败，或虚拟设备没有输入（没有声音服务器响应）
</translation>
    </message>
    <message>
      <source>the command line was not understood, a value is out of range, or the output folder
     cannot be written
</source>
      <translation>无法理解命令行、某个值超出范围，或无法写入
     输出文件夹
</translation>
    </message>
    <message>
      <source>Calderwave (the window or another recorder) is already running in this user session;
     nothing was changed
</source>
      <translation>Calderwave（窗口或另一个录音程序）已在此用户会话中运行；
     未做任何更改
</translation>
    </message>
    <message>
      <source>Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1</source>
      <translation>格式：FLAC，无损，以输入采样率的 16 位立体声，压缩级别 %1</translation>
    </message>
    <message>
      <source>Format: Opus, %1 kbit/s, 48000 Hz, stereo</source>
      <translation>格式：Opus，%1 kbit/s，48000 Hz，立体声</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo</source>
      <translation>格式：MP3，%1 kbit/s，采样率由编码器选择，联合立体声</translation>
    </message>
    <message>
      <source>Format: MP3, %1 kbit/s, %2 Hz, joint stereo</source>
      <translation>格式：MP3，%1 kbit/s，%2 Hz，联合立体声</translation>
    </message>
    <message>
      <source> (%1 Hz chosen: MP3 has no such rate)</source>
      <translation>（已选择 %1 Hz：MP3 不支持该采样率）</translation>
    </message>
    <message>
      <source> (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)</source>
      <translation>（已选择 %1 kbit/s：MP3 在 %2 Hz 下不支持该比特率）</translation>
    </message>
    <message>
      <source>(no program chosen)</source>
      <translation>（未选择程序）</translation>
    </message>
    <message>
      <source>Recording only: %1</source>
      <translation>仅录制：%1</translation>
    </message>
    <message>
      <source>Recording everything except: %1</source>
      <translation>录制除以下程序外的全部：%1</translation>
    </message>
    <message>
      <source>record only the program NAME (repeat for more), as --list-apps names it (its binary, or its binary, '/' and its application name, which tells apart programs of one binary such as electron): its playing streams and every new one are moved to the virtual device and heard through the monitoring; the default output and all other programs are left alone. A program that is not running yet is waited for</source>
      <translation>仅录制程序 NAME（可重复指定多个），名称与 --list-apps 显示的一致（其可执行文件名，或可执行文件名加“/”和应用程序名，用于区分同一可执行文件的程序，例如 electron）：其正在播放的流和每个新流都会移到虚拟设备，并可通过监听听到；默认输出和其他所有程序保持不变。尚未运行的程序会被等待</translation>
    </message>
    <message>
      <source>list the programs playing now, one per line: the NAME to give --app or --except (what a terminal would act on written as \xNN or \uNNNN, a backslash as \\, all of which --app takes back), a tab, and what the sound server calls the program; then exit</source>
      <translation>列出当前正在播放的程序，每行一个：用于 --app 或 --except 的 NAME（终端会解释的字符写作 \xNN 或 \uNNNN，反斜杠写作 \\，--app 会将它们全部还原）、一个制表符，以及声音服务器对该程序的称呼；然后退出</translation>
    </message>
  </context>
  <context>
    <name>RecordSourceMenu</name>
    <message>
      <source>Record &amp;everything</source>
      <translation>录制全部(&amp;E)</translation>
    </message>
    <message>
      <source>Record &amp;only</source>
      <translation>仅录制(&amp;O)</translation>
    </message>
    <message>
      <source>Record everything e&amp;xcept</source>
      <translation>录制全部，除了(&amp;X)</translation>
    </message>
    <message>
      <source>%1 (not playing)</source>
      <translation>%1（未在播放）</translation>
    </message>
    <message>
      <source>No program plays now</source>
      <translation>当前没有程序在播放</translation>
    </message>
  </context>
  <context>
    <name>ScheduleDlg</name>
    <message>
      <source>Task Scheduler</source>
      <translation>任务计划程序</translation>
    </message>
    <message>
      <source>Enable</source>
      <translation>启用</translation>
    </message>
    <message>
      <source>Moments</source>
      <translation>时间点</translation>
    </message>
    <message>
      <source>Start Recording</source>
      <translation>开始录音</translation>
    </message>
    <message>
      <source>Stop Recording</source>
      <translation>停止录音</translation>
    </message>
    <message>
      <source>Start Recording:</source>
      <translation>开始录音：</translation>
    </message>
    <message>
      <source>Stop Recording:</source>
      <translation>停止录音：</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>确定</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>取消</translation>
    </message>
  </context>
  <context>
    <name>TrackEncoder</name>
    <message>
      <source>The FLAC encoder could not be created.</source>
      <translation>无法创建 FLAC 编码器。</translation>
    </message>
    <message>
      <source>The FLAC encoder does not take %1 Hz.</source>
      <translation>FLAC 编码器不支持 %1 Hz。</translation>
    </message>
    <message>
      <source>The FLAC encoder failed (%1).</source>
      <translation>FLAC 编码器出错（%1）。</translation>
    </message>
    <message>
      <source>The Opus encoder could not be created.</source>
      <translation>无法创建 Opus 编码器。</translation>
    </message>
    <message>
      <source>The Opus encoder does not take %1 Hz (%2).</source>
      <translation>Opus 编码器不支持 %1 Hz（%2）。</translation>
    </message>
    <message>
      <source>The Opus encoder refused its settings.</source>
      <translation>Opus 编码器拒绝了其设置。</translation>
    </message>
    <message>
      <source>The Opus encoder failed (%1).</source>
      <translation>Opus 编码器出错（%1）。</translation>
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
      <translation>已删除：短于 %1 秒</translation>
    </message>
    <message>
      <source>%1 (%2) was deleted as too short: Options, "Do not save if the track is less than %3 seconds".</source>
      <translation>%1（%2）因太短已被删除：选项“音轨短于以下时长时不保存”为 %3 秒。</translation>
    </message>
    <message>
      <source>Track lost!</source>
      <translation>音轨丢失！</translation>
    </message>
    <message>
      <source>Track lost: %1 was removed while it was recorded.</source>
      <translation>音轨丢失：%1 在录制过程中被删除。</translation>
    </message>
    <message>
      <source>Saved %1: %2</source>
      <translation>已保存 %1：%2</translation>
    </message>
    <message>
      <source>Saved %1 (%2).</source>
      <translation>已保存 %1（%2）。</translation>
    </message>
    <message>
      <source>Saved %1 (%2): %3.</source>
      <translation>已保存 %1（%2）：%3。</translation>
    </message>
    <message>
      <source>Track saved</source>
      <translation>音轨已保存</translation>
    </message>
    <message>
      <source>%1 (%2) in %3</source>
      <translation>%1（%2），位于 %3</translation>
    </message>
    <message>
      <source>Track saved: %1</source>
      <translation>音轨已保存：%1</translation>
    </message>
  </context>
  <context>
    <name>TrackTagger</name>
    <message>
      <source>the cover art is not a local file (%1)</source>
      <translation>封面不是本地文件（%1）</translation>
    </message>
    <message>
      <source>the cover art %1 is missing, not a file or larger than 16 MiB</source>
      <translation>封面 %1 不存在、不是文件或大于 16 MiB</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read: %2</source>
      <translation>无法读取封面 %1：%2</translation>
    </message>
    <message>
      <source>the cover art %1 could not be read</source>
      <translation>无法读取封面 %1</translation>
    </message>
    <message>
      <source>the cover art %1 is not a JPEG or PNG image</source>
      <translation>封面 %1 不是 JPEG 或 PNG 图像</translation>
    </message>
    <message>
      <source>the track could not be opened for tagging</source>
      <translation>无法打开音轨以写入标签</translation>
    </message>
    <message>
      <source>the track holds no MP3, FLAC or Opus audio to tag</source>
      <translation>音轨中没有可写入标签的 MP3、FLAC 或 Opus 音频</translation>
    </message>
    <message>
      <source>no room for the tagged copy beside the track: %1; the track is kept untagged</source>
      <translation>音轨旁没有空间存放带标签的副本：%1；音轨保持无标签</translation>
    </message>
    <message>
      <source>the tags could not be written into the copy; the track is kept untagged</source>
      <translation>无法将标签写入副本；音轨保持无标签</translation>
    </message>
    <message>
      <source>the tagged copy could not be written (%1); the track is kept untagged</source>
      <translation>无法写入带标签的副本（%1）；音轨保持无标签</translation>
    </message>
    <message>
      <source>the track's name no longer names the recorded file</source>
      <translation>音轨名称已不再指向录制的文件</translation>
    </message>
    <message>
      <source>the tagged copy could not replace the track: %1</source>
      <translation>带标签的副本无法替换音轨：%1</translation>
    </message>
    <message>
      <source>the cover art %1 is larger than 16 MiB</source>
      <translation>封面 %1 大于 16 MiB</translation>
    </message>
    <message>
      <source>the tagged copy did not read back whole; the track is kept untagged</source>
      <translation>带标签的副本无法完整读回；音轨保持无标签</translation>
    </message>
  </context>
  <context>
    <name>calderwave-record</name>
    <message>
      <source>not a folder</source>
      <translation>不是文件夹</translation>
    </message>
    <message>
      <source>Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound output's name in, so the default output stays as it is; only what is sent to "Brindlecast Recorder" is recorded</source>
      <translation>XDG_DATA_HOME 和 HOME 均未设置：没有可保存声音输出设备名称的数据文件夹，因此默认输出保持不变；只录制发送到“Brindlecast Recorder”的声音</translation>
    </message>
    <message>
      <source>Calderwave is already running in this session; not starting a second one</source>
      <translation>Calderwave 已在此会话中运行；不会启动第二个</translation>
    </message>
    <message>
      <source>The virtual device "Brindlecast Recorder" has no input to record from; is a sound server running?</source>
      <translation>虚拟设备“Brindlecast Recorder”没有可录制的输入；声音服务器是否在运行？</translation>
    </message>
    <message>
      <source> (with --no-monitor, only what is sent to the virtual device is recorded)</source>
      <translation>（使用 --no-monitor 时，只录制发送到虚拟设备的声音）</translation>
    </message>
    <message>
      <source>Recording failed.</source>
      <translation>录音失败。</translation>
    </message>
    <message>
      <source>no sound server answers</source>
      <translation>没有声音服务器响应</translation>
    </message>
    <message>
      <source>No private runtime folder to run in (%1); set XDG_RUNTIME_DIR</source>
      <translation>没有可用的私有运行时文件夹（%1）；请设置 XDG_RUNTIME_DIR</translation>
    </message>
    <message>
      <source>cannot wait for stop signals: %1</source>
      <translation>无法等待停止信号：%1</translation>
    </message>
    <message>
      <source>Now playing: %1</source>
      <translation>正在播放：%1</translation>
    </message>
    <message>
      <source>Try '%1 --help' for more information.</source>
      <translation>请尝试执行“%1 --help”以获取更多信息。</translation>
    </message>
    <message>
      <source>cannot write into the output folder '%1': %2</source>
      <translation>无法写入输出文件夹“%1”：%2</translation>
    </message>
    <message>
      <source>%1 program(s) not listed: a name longer than %2 bytes cannot be chosen</source>
      <translation>%1 个程序未列出：无法选择长度超过 %2 字节的名称</translation>
    </message>
    <message>
      <source>nothing plays now</source>
      <translation>当前没有任何声音在播放</translation>
    </message>
  </context>
</TS>
