// The headless recorder on the private sound server, with the null sink "speakers" standing for the
// user's own output: while it runs, everything played goes to the virtual device, is recorded, and is
// still heard on speakers; when it ends, speakers is the default again.
#include "CTestDirs.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kTool = std::string(CALDERWAVE_BINARY_DIR) + "/tools/calderwave-record";

// What parec recorded (16-bit stereo at 44100 Hz, raw) as audio to look at.
DecodedAudio RawAudio(const std::string& strRaw)
{
  DecodedAudio audio;
  audio.bOk = true;
  audio.nSampleRateHz = 44100;
  audio.nChannels = 2;
  audio.samples.resize(strRaw.size() / 2);
  std::memcpy(audio.samples.data(), strRaw.data(), audio.samples.size() * 2);
  return audio;
}

TEST(RecorderRouting, RecordsAndMonitorsWhilePlayingThenRestoresTheOutput)
{
  REQUIRE_SOUND_SERVER();
  ASSERT_EQ(RunCommand("pactl set-default-sink speakers"), 0);
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strFolder = CurrentTestDirs().MusicDir() + "/routing/";
  RecorderSettings settings;
  settings.ResetToDefaults();
  settings.IsAutoNoSave = 0; // short tracks are kept (the shortest minimum is 5 s)
  settings.SetSavedFold(strFolder);
  ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));

  // A tone that is already playing on speakers when the recorder starts, and one played afterwards
  // to whatever the default output is then.
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/before.wav") +
                       " synth 3 sine 1000 vol 0.5"),
            0);
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/after.wav") +
                       " synth 2 sine 660 vol 0.5"),
            0);
  const std::string strScript =
      "cd " + ShellQuote(strHome) + " || exit 9; paplay before.wav & B=$!; sleep 0.5; " + ShellQuote(kTool) +
      " --seconds 60 >record.log 2>&1 & P=$!; sleep 1.5; " +
      "pactl get-default-sink >default-during.txt; cp " +
      ShellQuote(CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini") + " playdev-during.ini; " +
      "wait $B; sleep 0.7; " +
      "parec --latency-msec=20 -d speakers.monitor --format=s16le --rate=44100 --channels=2 >heard.raw & "
      "R=$!; " +
      "paplay after.wav; sleep 0.3; kill $R; sleep 0.5; kill -INT $P; wait $P; echo $? >status.txt; " +
      "pactl get-default-sink >default-after.txt";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
  const std::string strLog = ReadBytes(strHome + "/record.log");

  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/status.txt")), "0") << strLog;
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-during.txt")), "brindlecast_recorder");
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-after.txt")), "speakers");
  const std::string strSpeakers("S\0p\0e\0a\0k\0e\0r\0s\0", 16);
  EXPECT_EQ(ReadBytes(strHome + "/playdev-during.ini"), strSpeakers) << "UTF-16LE, no BOM, no end";

  // The stream that was playing before the start was moved to the virtual device and recorded; the
  // later one too, in a track of its own.
  std::vector<std::string> tracks;
  for (const QString& strName : QDir(QString::fromStdString(strFolder)).entryList(QDir::Files, QDir::Name))
    tracks.push_back(strFolder + strName.toStdString());
  ASSERT_GE(tracks.size(), 2u) << strLog;
  const DecodedAudio first = DecodeMp3(tracks.front());
  const DecodedAudio last = DecodeMp3(tracks.back());
  ASSERT_TRUE(first.bOk && last.bOk);
  EXPECT_GT(SoundingSeconds(first), 1.0) << strLog;
  EXPECT_NEAR(EstimateFrequencyHz(first, 0.2, 0.8), 1000.0, 5.0);
  EXPECT_NEAR(SoundingSeconds(last), 2.0, 0.15) << strLog;
  EXPECT_NEAR(EstimateFrequencyHz(last, 0.5, 1.5), 660.0, 5.0);

  // The later tone was heard on speakers through the monitoring pipe, at the same pitch. (parec asks
  // for short fragments: PipeWire otherwise hands a capture its sound 2 s at a time, and what it
  // still holds when parec is stopped never reaches the file.)
  const DecodedAudio heard = RawAudio(ReadBytes(strHome + "/heard.raw"));
  EXPECT_GT(SoundingSeconds(heard), 1.5);
  EXPECT_NEAR(EstimateFrequencyHz(heard, 0.8, 1.6), 660.0, 5.0);
}

// --no-monitor with options for this run: only what is sent to the virtual device is recorded, into
// the folder given, at the rates given; the default output stays the user's, nothing is heard there,
// no PlayDev.ini is written, the settings file is left as it was, and standard output (not a
// terminal) carries one plain line per event.
TEST(RecorderRouting, NoMonitorRecordsWhatIsSentToTheVirtualDeviceAndLeavesTheOutputAlone)
{
  REQUIRE_SOUND_SERVER();
  ASSERT_EQ(RunCommand("pactl set-default-sink speakers"), 0);
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strSavedFolder = CurrentTestDirs().MusicDir() + "/saved/";
  const std::string strFolder = strHome + "/given";
  RecorderSettings settings;
  settings.ResetToDefaults();
  settings.SetSavedFold(strSavedFolder);
  ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
  const std::string strSettingsBefore = ReadBytes(SettingsFilePath());

  // Two tones with a gap that would split them with the loaded settings, in a track too short for them.
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/tones.wav") +
                       " synth 0.8 sine 440 vol 0.5 pad 0 0.8 : synth 0.8 sine 440 vol 0.5"),
            0);
  const std::string strScript =
      "cd " + ShellQuote(strHome) + " || exit 9; " +
      "parec -d speakers.monitor --format=s16le --rate=44100 --channels=2 >heard.raw & R=$!; " +
      ShellQuote(kTool) + " --no-monitor --seconds 5 --output " + ShellQuote(strFolder) +
      " --bitrate 192 --rate 48000 --no-split --keep-short >record.log 2>record.err & P=$!; sleep 0.8; " +
      "pactl get-default-sink >default-during.txt; paplay --device=brindlecast_recorder tones.wav; " +
      "wait $P; echo $? >status.txt; kill $R; pactl get-default-sink >default-after.txt";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
  const std::string strLog = ReadBytes(strHome + "/record.log");

  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/status.txt")), "0") << strLog << ReadBytes(strHome + "/record.err");
  EXPECT_EQ(ReadBytes(strHome + "/record.err"), "");
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-during.txt")), "speakers");
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-after.txt")), "speakers");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini")));
  EXPECT_EQ(ReadBytes(SettingsFilePath()), strSettingsBefore) << "options are not saved";
  EXPECT_FALSE(QFile::exists(QString::fromStdString(strSavedFolder)));

  // Nothing reached the user's output.
  const DecodedAudio heard = RawAudio(ReadBytes(strHome + "/heard.raw"));
  EXPECT_GT(heard.Seconds(), 2.0);
  EXPECT_EQ(SoundingSeconds(heard), 0.0);

  // One track (no split), at the given rates, with both tones.
  const QStringList names = QDir(QString::fromStdString(strFolder)).entryList(QDir::Files);
  ASSERT_EQ(names.size(), 1) << strLog;
  const std::string strTrack = strFolder + "/" + names.front().toStdString();
  const Mp3Summary mp3 = InspectMp3(strTrack, true);
  EXPECT_TRUE(mp3.bValid) << mp3.strError;
  EXPECT_EQ(mp3.nId3v2Version, 4) << "tagged after the audio was encoded";
  EXPECT_EQ(mp3.nBitRateKbps, 192);
  EXPECT_EQ(mp3.nSampleRateHz, 48000);
  const DecodedAudio audio = DecodeMp3(strTrack);
  ASSERT_TRUE(audio.bOk);
  EXPECT_NEAR(SoundingSeconds(audio), 1.6, 0.15);
  EXPECT_NEAR(EstimateFrequencyHz(audio, 0.2, 0.6), 440.0, 5.0);

  // Plain lines, one per event, in order.
  EXPECT_EQ(strLog.find('\r'), std::string::npos);
  const std::string strStart =
      "Output folder: " + strFolder +
      "\nFormat: MP3, 192 kbit/s, 48000 Hz, joint stereo\nTrack opened: " + strTrack +
      "\nTrack closed: " + strTrack + " (";
  EXPECT_EQ(strLog.substr(0, strStart.size()), strStart) << strLog;
  EXPECT_EQ(std::count(strLog.begin(), strLog.end(), '\n'), 4) << strLog;
  EXPECT_TRUE(strLog.ends_with(" s, kept)\n")) << strLog;
}

// Seconds (10 ms windows) of the first channel in which a tone of nHz is there at dLevel (0..1) or
// more, by the Goertzel filter: tones of other pitches mixed in do not count.
double ToneSeconds(const DecodedAudio& audio, double nHz, double dLevel = 0.05)
{
  const size_t nWindow = static_cast<size_t>(audio.nSampleRateHz / 100);
  const size_t nChannels = static_cast<size_t>(std::max(1, audio.nChannels));
  const size_t nFrames = audio.samples.size() / nChannels;
  const double dCoefficient = 2.0 * std::cos(2.0 * M_PI * nHz / audio.nSampleRateHz);
  int nWindows = 0;
  for (size_t nStart = 0; nStart + nWindow <= nFrames; nStart += nWindow) {
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < nWindow; ++i) {
      const double s0 = audio.samples[(nStart + i) * nChannels] / 32768.0 + dCoefficient * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    const double dAmplitude =
        2.0 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - dCoefficient * s1 * s2)) / nWindow;
    nWindows += dAmplitude >= dLevel ? 1 : 0;
  }
  return nWindows / 100.0;
}

// Programs of their own names (copies of paplay: the server names a program by its binary): player-a
// (400 Hz, and 700 Hz for its second stream), player-b (1000 Hz), a chime (2000 Hz) and "late", which
// first plays mid-recording (600 Hz): each a whole number of periods in the 10 ms windows that ToneSeconds
// looks at, so that none leaks into another.
class RecorderPrograms : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_EQ(RunCommand("pactl set-default-sink speakers"), 0);
    m_strHome = CurrentTestDirs().Home();
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.IsAutoNoSave = 0;
    settings.IsAutoSplitTime = 0;
    settings.SetSavedFold(CurrentTestDirs().MusicDir() + "/saved/");
    ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
    ASSERT_EQ(RunCommand("cd " + ShellQuote(m_strHome) +
                         " && mkdir -p bin && for p in player-a player-b chime late; do cp \"$(command -v "
                         "paplay)\" bin/$p; done"
                         " && sox -D -n -r 44100 -c 2 -b 16 a.wav synth 9 sine 400 vol 0.4"
                         " && sox -D -n -r 44100 -c 2 -b 16 b.wav synth 9 sine 1000 vol 0.4"
                         " && sox -D -n -r 44100 -c 2 -b 16 chime.wav synth 0.4 sine 2000 vol 0.4"
                         " && sox -D -n -r 44100 -c 2 -b 16 a2.wav synth 1 sine 700 vol 0.4"
                         " && sox -D -n -r 44100 -c 2 -b 16 late.wav synth 1 sine 600 vol 0.4"),
              0);
  }

  // The one track recorded into the folder.
  DecodedAudio Track(const std::string& strFolder, const std::string& strLog)
  {
    const QStringList names = QDir(QString::fromStdString(strFolder)).entryList(QDir::Files);
    EXPECT_EQ(names.size(), 1) << strLog;
    if (names.size() != 1)
      return {};
    return DecodeMp3(strFolder + "/" + names.front().toStdString());
  }

  std::string m_strHome;
};

// Only player-a and late: player-a's playing stream, a new one it opens mid-recording and late's first
// are recorded (the new ones from their beginnings); player-b and the chime are heard on the Speakers
// and not recorded; the default output never changes. Everything but player-b: player-a, the chime and
// late are recorded, player-b not.
TEST_F(RecorderPrograms, OnlyAndExceptRecordTheChosenProgramsAndLeaveTheOthersOnTheOutput)
{
  REQUIRE_SOUND_SERVER();
  for (const std::string strMode : {"--app", "--except"}) {
    SCOPED_TRACE(strMode);
    const bool bOnly = strMode == "--app";
    const std::string strFolder = m_strHome + "/tracks" + strMode;
    const std::string strScript =
        "cd " + ShellQuote(m_strHome) +
        " || exit 9; bin/player-a a.wav & A=$!; bin/player-b b.wav & B=$!; "
        "sleep 0.5; " +
        ShellQuote(kTool) + " " + strMode + (bOnly ? " player-a --app late" : " player-b") +
        " --seconds 7 --output " + ShellQuote(strFolder) +
        " >record.log 2>&1 & P=$!; sleep 1.5; "
        "pactl get-default-sink >default-during.txt; "
        "parec --latency-msec=20 -d speakers.monitor --format=s16le --rate=44100 --channels=2 >heard.raw & "
        "R=$!; "
        "sleep 0.3; bin/chime chime.wav; sleep 0.4; bin/player-a a2.wav; sleep 0.2; bin/late late.wav; sleep "
        "0.3; "
        "kill $R; "
        "wait $P; echo $? >status.txt; kill $A $B; wait $A $B; pactl get-default-sink >default-after.txt";
    ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
    const std::string strLog = ReadBytes(m_strHome + "/record.log");
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/status.txt")), "0") << strLog;
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/default-during.txt")),
              bOnly ? "speakers" : "brindlecast_recorder");
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/default-after.txt")), "speakers");
    EXPECT_NE(strLog.find(bOnly ? "Recording only: player-a, late" : "Recording everything except: player-b"),
              std::string::npos)
        << strLog;

    const DecodedAudio track = Track(strFolder, strLog);
    ASSERT_TRUE(track.bOk) << strLog;
    EXPECT_GT(ToneSeconds(track, 400), 2.5) << strLog;
    // player-b plays throughout: any of it would fill many windows. A single window can be the edge
    // of another tone that starts or ends inside it (a cut sine spreads over the spectrum; the 700 Hz
    // stream's edge alone reaches 0.04 at 1000 Hz), so one is allowed.
    EXPECT_LE(ToneSeconds(track, 1000), 0.01) << strLog;
    // The chime (0.4 s), whole, with everything but player-b.
    if (bOnly)
      EXPECT_EQ(ToneSeconds(track, 2000), 0.0);
    else
      EXPECT_GE(ToneSeconds(track, 2000), 0.37);
    // A new stream of a chosen program that played before, and the first stream of one that did
    // not: each recorded from its first 20 ms.
    for (const double nHz : {700.0, 600.0}) {
      EXPECT_GE(ToneSeconds(track, nHz), 0.98) << nHz;
      EXPECT_LE(ToneSeconds(track, nHz), 1.05) << nHz; // windows at its two ends, nothing twice
    }

    // Everything is still heard on the Speakers.
    const DecodedAudio heard = RawAudio(ReadBytes(m_strHome + "/heard.raw"));
    EXPECT_GT(ToneSeconds(heard, 400), 1.0);
    EXPECT_GT(ToneSeconds(heard, 1000), 1.0);
    // (With "except" the chime reaches them through the monitoring link, which on PulseAudio was
    // seen to lose up to 0.15 s of it here: the pipe's own tests and benchmark follow that.)
    EXPECT_GE(ToneSeconds(heard, 2000), bOnly ? 0.3 : 0.2);
  }
}

// Killed while player-a's stream is moved to the virtual device: the guardian puts it back on the
// Speakers within 3 s, following the default again, and player-b was never touched. Later streams of
// player-a and of late (whose one stream was moved and ended before the kill) play on the Speakers
// too: the server keeps no memory of the virtual device for either program.
TEST_F(RecorderPrograms, KilledWhileMovedEveryStreamGoesBack)
{
  REQUIRE_SOUND_SERVER();
  const std::string strScript =
      "cd " + ShellQuote(m_strHome) +
      " || exit 9; bin/player-a a.wav & A=$!; bin/player-b b.wav & B=$!; "
      "sleep 0.5; " +
      ShellQuote(kTool) + " --app player-a --app late --seconds 30 --output " +
      ShellQuote(m_strHome + "/killed") +
      " >record.log 2>&1 & P=$!; sleep 2; bin/late late.wav; "
      "pactl list short sink-inputs >streams-during.txt; pactl list short sinks >sinks.txt; " +
      ShellQuote(kTool) +
      " --list-apps >apps.txt 2>&1; "
      "kill -KILL $P; sleep 3; pactl list short sink-inputs >streams-after.txt; kill $A; wait $A; "
      "bin/player-a a2.wav & A2=$!; bin/late late.wav & L=$!; sleep 0.6; "
      "pactl list short sink-inputs >streams-later.txt; kill $A2 $L $B; wait $A2 $L $B; true";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
  // The sink index of each line of a listing of streams (index, sink, ...).
  const auto Sinks = [](const std::string& strListing) {
    std::vector<std::string> sinks;
    std::istringstream lines(strListing);
    std::string strIndex, strSink, strRest;
    while (lines >> strIndex >> strSink && std::getline(lines, strRest))
      sinks.push_back(strSink);
    return sinks;
  };
  std::string strSpeakers, strVirtual;
  std::istringstream sinkLines(ReadBytes(m_strHome + "/sinks.txt"));
  for (std::string strLine; std::getline(sinkLines, strLine);) {
    std::istringstream fields(strLine);
    std::string strIndex, strName;
    fields >> strIndex >> strName;
    if (strName == "speakers")
      strSpeakers = strIndex;
    else if (strName == "brindlecast_recorder")
      strVirtual = strIndex;
  }
  const std::string strLog = ReadBytes(m_strHome + "/record.log");
  const std::vector<std::string> during = Sinks(ReadBytes(m_strHome + "/streams-during.txt"));
  EXPECT_EQ(std::count(during.begin(), during.end(), strVirtual), 1) << strLog; // player-a only
  for (const auto& [szFile, nStreams] :
       {std::pair{"/streams-after.txt", 2}, std::pair{"/streams-later.txt", 3}}) {
    const std::string strListing = ReadBytes(m_strHome + szFile);
    const std::vector<std::string> after = Sinks(strListing);
    EXPECT_EQ(after.size(), static_cast<size_t>(nStreams)) << szFile;
    EXPECT_EQ(std::count(after.begin(), after.end(), strSpeakers), nStreams)
        << szFile << ":\n"
        << strListing << "devices:\n"
        << ReadBytes(m_strHome + "/sinks.txt");
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(CurrentTestDirs().DataDir() + "/Temp/MovedStreams")));

  // --list-apps beside the running recorder: the two players by the names to pass and the server's
  // names for them (paplay names itself after its binary); the monitoring's own stream is not listed.
  std::vector<std::string> apps;
  std::istringstream appLines(ReadBytes(m_strHome + "/apps.txt"));
  for (std::string strLine; std::getline(appLines, strLine);)
    apps.push_back(strLine);
  std::sort(apps.begin(), apps.end()); // in the server's order
  EXPECT_EQ(apps, (std::vector<std::string>{"player-a\tplayer-a", "player-b\tplayer-b"}));
}

// Only what the recorder moved goes back, to where it was; a device the user chose is never taken
// away. In order, on a second output "headphones": the user moves player-a's recorded stream there
// during a run (it stays there at the exit); the user has put player-a there, and its stream, recorded,
// ends during a run (its next stream still plays there); a killed run (recorder and guardian) left
// player-a's stream listed, and the user put it back there before the next start (it stays). Each time
// a new stream of player-a plays on headphones afterwards: the server remembers the user's device
// (on PulseAudio with module-stream-restore, as a desktop runs it).
TEST_F(RecorderPrograms, AProgramKeepsTheDeviceTheUserChose)
{
  REQUIRE_SOUND_SERVER();
  std::string strModule;
  ASSERT_EQ(RunCommand("pactl load-module module-null-sink sink_name=headphones "
                       "sink_properties=device.description=Headphones",
                       &strModule),
            0);
  // The server's memory of programs' devices, as a desktop's PulseAudio loads it (WirePlumber has its
  // own).
  std::string strRestoreModule;
  if (!OnPipeWire()) {
    ASSERT_EQ(RunCommand("pactl load-module module-stream-restore", &strRestoreModule), 0);
  }
  // Shell helpers: the index of a program's newest stream and the sink name it plays on; a recorder
  // run in the background (P) and its end by Ctrl-C; a later stream of player-a and where it played;
  // the user's move of a program's stream (asked again while a session manager lets it pass).
  std::ofstream(m_strHome + "/helpers.sh")
      << R"SH(idx() { pactl list sink-inputs | awk -v p="\"$1\"" '/^Sink Input #/ {i=substr($3,2)}
  $1=="application.process.binary" && $3==p {print i}' | tail -1; }
sinkof() { s=$(pactl list sink-inputs | awk -v p="\"$1\"" '/^[[:space:]]Sink: / {s=$2}
  $1=="application.process.binary" && $3==p {print s}' | tail -1)
  pactl list short sinks | awk -v s="$s" '$1==s {print $2}'; }
record() { "$TOOL" "$@" --seconds 60 --output "$HOME_DIR/tracks" >>record.log 2>&1 & P=$!; sleep 1.5; }
stop() { kill -INT $P; wait $P; }
later() { bin/player-a a2.wav & L=$!; sleep 0.6; sinkof player-a >"$1"; wait $L; }
pin() { for i in 1 2 3 4 5; do pactl move-sink-input $(idx $1) $2; sleep 0.1; [ "$(sinkof $1)" = $2 ] && return; done; }
)SH";
  const std::string strHelpers = "cd " + ShellQuote(m_strHome) + " || exit 9; TOOL=" + ShellQuote(kTool) +
                                 "; HOME_DIR=" + ShellQuote(m_strHome) + "; . ./helpers.sh; ";
  struct Case {
    const char* szWhat;
    std::string strScript; // writes during.txt (where the stream plays while recorded) and after.txt
  };
  const std::vector<Case> cases = {
      {"moved by the user during the run",
       "record --app player-a; bin/player-a a.wav & A=$!; sleep 0.8; sinkof player-a >during.txt; "
       "pin player-a headphones; sleep 0.3; stop; sleep 0.3; sinkof player-a "
       ">after.txt; kill $A; wait $A; later later.txt"},
      {"on the user's device, ends during the run",
       "bin/player-a a2.wav & A=$!; sleep 0.3; pin player-a headphones; wait $A; "
       "record --app player-a; bin/player-a a2.wav & A=$!; sleep 0.6; sinkof player-a >during.txt; wait $A; "
       "stop; echo >after.txt; later later.txt"},
      {"listed by a killed run, put back by the user",
       "bin/player-a a.wav & A=$!; sleep 0.3; record --app player-a; sinkof player-a >during.txt; "
       "G=$(pgrep -P $P -f calderwave-guardian); kill -KILL $G; kill -KILL $P; wait $P; "
       "pin player-a headphones; sleep 0.3; record; stop; sleep 0.3; "
       "sinkof player-a >after.txt; kill $A; wait $A; later later.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    RunCommand("cd " + ShellQuote(m_strHome) + " && rm -f during.txt after.txt later.txt record.log");
    ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strHelpers + c.strScript)), 0);
    const std::string strLog = ReadBytes(m_strHome + "/record.log");
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/during.txt")), "brindlecast_recorder") << strLog;
    const std::string strAfter = Trimmed(ReadBytes(m_strHome + "/after.txt"));
    if (!strAfter.empty()) {
      EXPECT_EQ(strAfter, "headphones") << strLog;
    }
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/later.txt")), "headphones") << strLog;
  }
  // The server forgets the device again (a move to the default), and the headphones go.
  RunCommand("sh -c " + ShellQuote(strHelpers + "bin/player-a a2.wav & A=$!; sleep 0.3; "
                                                "pactl move-sink-input $(idx player-a) speakers; wait $A"));
  EXPECT_EQ(RunCommand("pactl unload-module " + Trimmed(strModule)), 0);
  if (!strRestoreModule.empty()) {
    EXPECT_EQ(RunCommand("pactl unload-module " + Trimmed(strRestoreModule)), 0);
  }
}

// The list of moved streams cannot be written (here a folder stands in its way; a full disk does the
// same): player-a's stream is not moved, so nothing is left for a guardian that could not put it back,
// and the user is told why player-a is not recorded.
TEST_F(RecorderPrograms, NothingIsMovedThatTheListCannotHold)
{
  REQUIRE_SOUND_SERVER();
  const std::string strList = CurrentTestDirs().DataDir() + "/Temp/MovedStreams";
  ASSERT_EQ(RunCommand("mkdir -p " + ShellQuote(strList + "/in-the-way")), 0);
  const std::string strScript =
      "cd " + ShellQuote(m_strHome) + " || exit 9; bin/player-a a.wav & A=$!; sleep 0.3; " + ShellQuote(kTool) +
      " --app player-a --seconds 60 --output " + ShellQuote(m_strHome + "/unlisted") +
      " >record.log 2>&1 & P=$!; sleep 1.5; pactl list short sink-inputs >streams.txt; "
      "pactl list short sinks >sinks.txt; kill -INT $P; wait $P; echo $? >status.txt; kill $A; wait $A; true";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
  RunCommand("rm -rf " + ShellQuote(strList));
  const std::string strLog = ReadBytes(m_strHome + "/record.log");
  EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/status.txt")), "0") << strLog;
  EXPECT_NE(strLog.find("Cannot write the list of moved streams (" + strList +
                        "), so the chosen programs' streams are not moved and not recorded"),
            std::string::npos)
      << strLog;
  // player-a's one stream plays on the speakers, never on the virtual device.
  std::string strVirtual;
  std::istringstream sinkLines(ReadBytes(m_strHome + "/sinks.txt"));
  for (std::string strIndex, strName, strRest; sinkLines >> strIndex >> strName && std::getline(sinkLines, strRest);)
    if (strName == "brindlecast_recorder")
      strVirtual = strIndex;
  ASSERT_FALSE(strVirtual.empty());
  std::istringstream streamLines(ReadBytes(m_strHome + "/streams.txt"));
  for (std::string strIndex, strSink, strRest; streamLines >> strIndex >> strSink && std::getline(streamLines, strRest);)
    EXPECT_NE(strSink, strVirtual) << strRest;
}

// With "except", an excluded program's new streams never reach the virtual device, not for a moment:
// nothing of player-b is recorded and no track opens for it, over ten starts of its stream (the first
// one too). The server is a desktop's: PulseAudio with module-stream-restore, or PipeWire with
// WirePlumber, which is told where the excluded program plays (a PulseAudio without it places every
// new stream on the default first; see CRouting::KeepExcludedProgramsOff). After the run the server
// has forgotten that again: player-b follows the default.
TEST_F(RecorderPrograms, AnExcludedProgramNeverReachesTheVirtualDevice)
{
  REQUIRE_SOUND_SERVER();
  std::string strRestoreModule;
  if (!OnPipeWire()) {
    ASSERT_EQ(RunCommand("pactl load-module module-stream-restore", &strRestoreModule), 0);
  }
  std::string strOther;
  ASSERT_EQ(RunCommand("pactl load-module module-null-sink sink_name=other", &strOther), 0);
  const std::string strScript =
      "cd " + ShellQuote(m_strHome) +
      " || exit 9; sox -D -n -r 44100 -c 2 -b 16 short.wav synth 0.3 sine 1000 vol 0.4 || exit 9; " +
      ShellQuote(kTool) + " --except player-b --seconds 60 --output " + ShellQuote(m_strHome + "/except") +
      " >record.log 2>&1 & P=$!; sleep 1.5; "
      "parec --latency-msec=20 -d brindlecast_recorder.monitor --format=s16le --rate=44100 --channels=2 "
      ">virtual.raw & R=$!; sleep 0.3; "
      "for i in 1 2 3 4 5 6 7 8 9 10; do bin/player-b short.wav; sleep 0.2; done; sleep 0.6; kill $R; "
      "kill -INT $P; wait $P; echo $? >status.txt; "
      "pactl set-default-sink other; bin/player-b a.wav & B=$!; sleep 0.5; pactl list short sink-inputs "
      ">after.txt; pactl list short sinks >sinks.txt; kill $B; wait $B; pactl set-default-sink speakers";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
  if (!strRestoreModule.empty()) {
    EXPECT_EQ(RunCommand("pactl unload-module " + Trimmed(strRestoreModule)), 0);
  }
  EXPECT_EQ(RunCommand("pactl unload-module " + Trimmed(strOther)), 0);
  const std::string strLog = ReadBytes(m_strHome + "/record.log");
  EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/status.txt")), "0") << strLog;
  EXPECT_EQ(strLog.find("Track opened"), std::string::npos) << strLog;
  const DecodedAudio onVirtual = RawAudio(ReadBytes(m_strHome + "/virtual.raw"));
  EXPECT_GT(onVirtual.Seconds(), 4.0);
  EXPECT_EQ(ToneSeconds(onVirtual, 1000, 0.01), 0.0);
  // The later stream of player-b follows the default, now "other".
  std::string strOtherIndex;
  std::istringstream sinkLines(ReadBytes(m_strHome + "/sinks.txt"));
  for (std::string strIndex, strName, strRest; sinkLines >> strIndex >> strName && std::getline(sinkLines, strRest);)
    if (strName == "other")
      strOtherIndex = strIndex;
  std::istringstream streamLines(ReadBytes(m_strHome + "/after.txt"));
  std::string strIndex, strSink;
  streamLines >> strIndex >> strSink;
  EXPECT_EQ(strSink, strOtherIndex) << ReadBytes(m_strHome + "/after.txt");
}

} // namespace

// The virtual device unloaded by someone mid-run (the server moves its streams to the Speakers and
// makes them the default): the recorder makes it again, says so, and records on, with everything and
// with only a chosen program; the user's saved output stays the Speakers.
TEST_F(RecorderPrograms, VirtualDeviceUnloadedMidRunIsMadeAgain)
{
  REQUIRE_SOUND_SERVER();
  for (const std::string strChoice : {"", "--app player-a"}) {
    SCOPED_TRACE(strChoice);
    const std::string strFolder = m_strHome + "/unloaded" + std::to_string(strChoice.size());
    const std::string strScript =
        "cd " + ShellQuote(m_strHome) + " || exit 9; bin/player-a a.wav & A=$!; sleep 0.5; " +
        ShellQuote(kTool) + " " + strChoice + " --seconds 7 --output " + ShellQuote(strFolder) +
        " >record.log 2>&1 & P=$!; sleep 2; "
        "pactl unload-module $(pactl list short modules | awk '/sink_name=brindlecast_recorder/ { print $1 "
        "}'); "
        "sleep 1.5; pactl get-default-sink >default-during.txt; pactl list short sinks >sinks-during.txt; "
        "wait $P; echo $? >status.txt; kill $A; wait $A; pactl get-default-sink >default-after.txt";
    ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
    const std::string strLog = ReadBytes(m_strHome + "/record.log");
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/status.txt")), "0") << strLog;
    EXPECT_NE(strLog.find("The virtual device \"Brindlecast Recorder\" was removed; made again, sound routed "
                          "again to Speakers"),
              std::string::npos)
        << strLog;
    EXPECT_NE(ReadBytes(m_strHome + "/sinks-during.txt").find("brindlecast_recorder"), std::string::npos);
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/default-during.txt")),
              strChoice.empty() ? "brindlecast_recorder" : "speakers");
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/default-after.txt")), "speakers");
    EXPECT_EQ(ReadBytes(CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini"),
              std::string("S\0p\0e\0a\0k\0e\0r\0s\0", 16));
    // Recorded on after the device was made again (a new track may begin there): most of the 7 s.
    double dSeconds = 0;
    for (const QString& strName : QDir(QString::fromStdString(strFolder)).entryList(QDir::Files)) {
      const DecodedAudio track = DecodeMp3(strFolder + "/" + strName.toStdString());
      if (track.bOk)
        dSeconds += ToneSeconds(track, 400);
    }
    EXPECT_GT(dSeconds, 5.0) << strLog;
  }
}

// Two programs run by one binary (electron as Discord, 400 Hz, and as Slack, 1000 Hz): --list-apps
// names each by binary and application name, and a choice by that name records that one only; a
// choice by the binary alone (as saved before) records both.
TEST_F(RecorderPrograms, ProgramsOfOneBinaryAreToldApartByTheirApplicationName)
{
  REQUIRE_SOUND_SERVER();
  ASSERT_EQ(RunCommand("cd " + ShellQuote(m_strHome) + " && cp bin/player-a bin/electron"), 0);
  const std::string strPlay = "cd " + ShellQuote(m_strHome) +
                              " || exit 9; bin/electron --client-name=Discord a.wav & D=$!; "
                              "bin/electron --client-name=Slack b.wav & S=$!; sleep 0.7; ";
  std::string strList;
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strPlay + ShellQuote(kTool) +
                                             " --list-apps; kill $D $S; wait $D $S 2>/dev/null; true"),
                       &strList),
            0);
  EXPECT_NE(strList.find("electron/Discord\tDiscord\n"), std::string::npos) << strList;
  EXPECT_NE(strList.find("electron/Slack\tSlack\n"), std::string::npos) << strList;

  struct Case {
    const char* pChoice;
    bool bDiscord;
    bool bSlack;
  };
  for (const Case& c : {Case{"--app electron/Discord", true, false},
                        Case{"--except electron/Discord", false, true}, Case{"--app electron", true, true}}) {
    SCOPED_TRACE(c.pChoice);
    const std::string strFolder =
        m_strHome + "/apart" + std::to_string(c.bDiscord) + std::to_string(c.bSlack);
    ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strPlay + ShellQuote(kTool) + " " + c.pChoice +
                                               " --seconds 3 --output " + ShellQuote(strFolder) +
                                               " >record.log 2>&1; echo $? >status.txt; kill $D $S; "
                                               "wait $D $S 2>/dev/null; true")),
              0);
    const std::string strLog = ReadBytes(m_strHome + "/record.log");
    EXPECT_EQ(Trimmed(ReadBytes(m_strHome + "/status.txt")), "0") << strLog;
    const DecodedAudio track = Track(strFolder, strLog);
    ASSERT_TRUE(track.bOk) << strLog;
    if (c.bDiscord)
      EXPECT_GT(ToneSeconds(track, 400), 1.2) << strLog;
    else
      EXPECT_EQ(ToneSeconds(track, 400), 0.0) << strLog;
    if (c.bSlack)
      EXPECT_GT(ToneSeconds(track, 1000), 1.2) << strLog;
    else
      EXPECT_EQ(ToneSeconds(track, 1000), 0.0) << strLog;
  }
}

// --list-apps prints each program on one line by a name --app takes back: a binary whose name holds
// an escape sequence (400 Hz), a program that calls itself by 10 kB of text (1000 Hz), and one whose
// binary name no choice can hold (not listed, and said so); with nothing playing it says so.
TEST_F(RecorderPrograms, ListedNamesCanBeTypedBack)
{
  REQUIRE_SOUND_SERVER();
  std::string strOut;
  std::string strErr;
  ASSERT_EQ(RunCommand(ShellQuote(kTool) + " --list-apps 2>" + ShellQuote(m_strHome + "/list.err"), &strOut),
            0);
  EXPECT_EQ(strOut, "");
  EXPECT_NE(ReadBytes(m_strHome + "/list.err").find("nothing plays now"), std::string::npos);

  const std::string strEvil = "evil\x1B[31m\\x41";
  ASSERT_EQ(RunCommand("cd " + ShellQuote(m_strHome) + " && cp bin/player-a " + ShellQuote("bin/" + strEvil)),
            0);
  const std::string strPlay =
      "cd " + ShellQuote(m_strHome) + " || exit 9; " + ShellQuote("bin/" + strEvil) + " a.wav & E=$!; " +
      "bin/player-b --client-name=" + ShellQuote(std::string(10000, 'n')) + " b.wav & B=$!; " +
      "bin/chime --property=application.process.binary=" + ShellQuote(std::string(300, 'c')) +
      " b.wav & C=$!; sleep 0.7; ";
  const std::string strStop = "; kill $E $B $C 2>/dev/null; wait $E $B $C 2>/dev/null; true";
  ASSERT_EQ(
      RunCommand("sh -c " + ShellQuote(strPlay + ShellQuote(kTool) + " --list-apps 2>list.err" + strStop),
                 &strOut),
      0);
  EXPECT_NE(ReadBytes(m_strHome + "/list.err").find("1 program(s) not listed"), std::string::npos)
      << ReadBytes(m_strHome + "/list.err");
  std::vector<std::string> names;
  std::istringstream lines(strOut);
  for (std::string strLine; std::getline(lines, strLine);) {
    SCOPED_TRACE(strLine.substr(0, 80));
    EXPECT_EQ(std::count(strLine.begin(), strLine.end(), '\t'), 1);
    EXPECT_TRUE(std::none_of(strLine.begin(), strLine.end(),
                             [](char c) { return c != '\t' && static_cast<unsigned char>(c) < 0x20; }));
    EXPECT_LE(strLine.size(), 400u);
    names.push_back(strLine.substr(0, strLine.find('\t')));
  }
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names, (std::vector<std::string>{"evil\\x1B[31m\\\\x41", "player-b"})) << strOut;

  // The escaped name typed back records that program, and only it.
  const std::string strFolder = m_strHome + "/typed";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strPlay + ShellQuote(kTool) + " --app " + ShellQuote(names[0]) +
                                             " --seconds 3 --output " + ShellQuote(strFolder) +
                                             " >record.log 2>&1" + strStop)),
            0);
  const std::string strLog = ReadBytes(m_strHome + "/record.log");
  const DecodedAudio track = Track(strFolder, strLog);
  ASSERT_TRUE(track.bOk) << strLog;
  EXPECT_GT(ToneSeconds(track, 400), 1.2) << strLog;
  EXPECT_EQ(ToneSeconds(track, 1000), 0.0) << strLog;
}

// The user's output is named on the server with a space and "sink=" (PipeWire keeps such a name,
// PulseAudio makes it plain): the monitoring cannot address it safely and plays on the Speakers,
// which is said once, with the output and the reason, however often devices change; where the name
// is plain, it is used without a word.
TEST(RecorderRouting, AnOutputTheLinkCannotAddressIsToldOnce)
{
  REQUIRE_SOUND_SERVER();
  std::string strModule;
  ASSERT_EQ(RunCommand("pactl load-module module-null-sink 'sink_name=\"evil sink=speakers\"' "
                       "sink_properties=device.description=EvilOut",
                       &strModule),
            0);
  std::string strName;
  RunCommand("pactl list short sinks | awk -F '\\t' '$2 ~ /^evil/ { print $2 }'", &strName);
  strName = Trimmed(strName);
  ASSERT_FALSE(strName.empty());
  const bool bPlain = strName.find_first_of(" =") == std::string::npos;
  ASSERT_EQ(RunCommand("pactl set-default-sink " + ShellQuote(strName)), 0);
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strScript = "cd " + ShellQuote(strHome) + " || exit 9; " + ShellQuote(kTool) +
                                " --seconds 4 --output " + ShellQuote(strHome + "/evil") +
                                " >record.log 2>record.err & P=$!; sleep 1.5; "
                                "M1=$(pactl load-module module-null-sink sink_name=another); sleep 1; "
                                "pactl unload-module $M1; wait $P; echo $? >status.txt; "
                                "pactl get-default-sink >default-after.txt";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
  RunCommand("pactl set-default-sink speakers; pactl unload-module " + Trimmed(strModule));
  const std::string strLog = ReadBytes(strHome + "/record.log");
  const std::string strErr = ReadBytes(strHome + "/record.err");
  SCOPED_TRACE(strName);
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/status.txt")), "0") << strLog << strErr;
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-after.txt")), strName);
  EXPECT_EQ(strLog.find("Sound output"), std::string::npos) << strLog; // no move to and fro
  if (bPlain) {
    EXPECT_EQ(strErr, "");
  } else {
    EXPECT_EQ(strErr,
              "WAVEOUT:102:Sound output \"EvilOut\" cannot be used for the monitoring: its name on the "
              "sound server (" +
                  strName +
                  ") holds characters other than letters, digits and ._-:@+, "
                  "which could not be passed on safely; the sound plays on Speakers instead. in start()\n");
  }
}
