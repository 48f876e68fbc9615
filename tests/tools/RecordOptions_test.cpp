// The headless recorder's options: what each accepted command line does to the loaded settings.
// (Bad command lines and the exit statuses are checked on the real program, in the engine's tests.)
#include "RecordOptions.h"
#include "RecorderSettings.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The settings after the command line (words separated by spaces) is applied to loaded settings that
// differ from every default: splitting and discarding off, 777 ms, 42 s, folder "/loaded/".
struct Applied {
  // The bit rate and sample rate as the settings' string accessors return them, for example
  // "64kbps" and "32000Hz"; the folder as SavedFold() returns it, after any cleaning of the path.
  std::string strBitRate, strSampleRate, strFolder;
  int32_t nIsAutoSplitTime, nAutoSplitTime, nIsAutoNoSave, nNotSaveTime;
  // False both when the parsed options keep the stored settings and when parsing failed.
  bool bChangesSettings;
};

// Splits the line on whitespace with a string stream, so no argument can hold a space or a quote;
// the program name goes first as argv[0]. A failed parse is recorded as a test failure, and the
// loaded settings come back unchanged with bChangesSettings false.
Applied Apply(const std::string& strLine)
{
  std::vector<std::string> words{"calderwave-record"};
  std::istringstream in(strLine);
  for (std::string strWord; in >> strWord;)
    words.push_back(strWord);
  // These pointers point into words, so words must outlive argv and the parse.
  std::vector<const char*> argv;
  for (const std::string& strWord : words)
    argv.push_back(strWord.c_str());
  std::string strError;
  const std::optional<RecordOptions> options =
      ParseRecordOptions(static_cast<int>(argv.size()), argv.data(), &strError);
  // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions that
  // return void.
  EXPECT_TRUE(options) << strError;
  RecorderSettings settings;
  // Defaults come first and each field under test is then moved off its default, so a case that
  // leaves a field alone shows the loaded value and not a default.
  settings.ResetToDefaults();
  settings.SetBitRateStr("64kbps");
  settings.SetSampleRateStr("32000Hz");
  settings.SetSavedFold("/loaded/");
  settings.IsAutoSplitTime = 0;
  settings.AutoSplitTime = 777;
  settings.IsAutoNoSave = 0;
  settings.NotSaveTime = 42;
  // With no options the settings stay as loaded and the failure is already reported above.
  if (options)
    options->ApplyTo(settings);
  return {settings.BitRateStr(),  settings.SampleRateStr(),
          settings.SavedFold(),   settings.IsAutoSplitTime,
          settings.AutoSplitTime, settings.IsAutoNoSave,
          settings.NotSaveTime,   options && options->ChangesSettings()};
}

TEST(RecordOptions, EachOptionOverridesOnlyItsSettings)
{
  // A relative --output is resolved against the current directory, so "--output=rec" must come
  // back as this folder plus "/rec".
  const std::string strHere = QDir::currentPath().toStdString();
  struct Case {
    const char* szLine;
    Applied expected;
  };
  // --seconds, --no-monitor and -q change no stored setting, so ChangesSettings stays false. A
  // repeated --bitrate keeps the last value, and "16KBPS" shows that units are matched without
  // regard to case. --split-silence turns splitting on and sets its milliseconds, and
  // --min-seconds turns discarding on. --no-split and --keep-short leave flags that are already 0
  // but still count as changes. "/srv/rec/../tracks/" is cleaned to "/srv/tracks/".
  const Case cases[] = {
      {"", {"64kbps", "32000Hz", "/loaded/", 0, 777, 0, 42, false}},
      {"--seconds 5 --no-monitor -q", {"64kbps", "32000Hz", "/loaded/", 0, 777, 0, 42, false}},
      {"--bitrate 320", {"320kbps", "32000Hz", "/loaded/", 0, 777, 0, 42, true}},
      {"--bitrate=16KBPS --bitrate 192", {"192kbps", "32000Hz", "/loaded/", 0, 777, 0, 42, true}},
      {"--rate 22050Hz", {"64kbps", "22050Hz", "/loaded/", 0, 777, 0, 42, true}},
      {"--rate=96000", {"64kbps", "96000Hz", "/loaded/", 0, 777, 0, 42, true}},
      {"--split-silence 1", {"64kbps", "32000Hz", "/loaded/", 1, 1, 0, 42, true}},
      {"--split-silence=100000", {"64kbps", "32000Hz", "/loaded/", 1, 100000, 0, 42, true}},
      {"--no-split", {"64kbps", "32000Hz", "/loaded/", 0, 777, 0, 42, true}},
      {"--min-seconds 5", {"64kbps", "32000Hz", "/loaded/", 0, 777, 1, 5, true}},
      {"--min-seconds=3600", {"64kbps", "32000Hz", "/loaded/", 0, 777, 1, 3600, true}},
      {"--keep-short", {"64kbps", "32000Hz", "/loaded/", 0, 777, 0, 42, true}},
      {"--output /srv/rec/../tracks/", {"64kbps", "32000Hz", "/srv/tracks/", 0, 777, 0, 42, true}},
      {"--output=rec", {"64kbps", "32000Hz", strHere + "/rec", 0, 777, 0, 42, true}},
  };
  for (const Case& c : cases) {
    // Labels every failure inside this iteration with the command line that caused it.
    SCOPED_TRACE(c.szLine);
    const Applied applied = Apply(c.szLine);
    EXPECT_EQ(applied.strBitRate, c.expected.strBitRate);
    EXPECT_EQ(applied.strSampleRate, c.expected.strSampleRate);
    EXPECT_EQ(applied.strFolder, c.expected.strFolder);
    EXPECT_EQ(applied.nIsAutoSplitTime, c.expected.nIsAutoSplitTime);
    EXPECT_EQ(applied.nAutoSplitTime, c.expected.nAutoSplitTime);
    EXPECT_EQ(applied.nIsAutoNoSave, c.expected.nIsAutoNoSave);
    EXPECT_EQ(applied.nNotSaveTime, c.expected.nNotSaveTime);
    EXPECT_EQ(applied.bChangesSettings, c.expected.bChangesSettings);
  }
}

// The choices and bounds are the options dialog's: every listed rate is accepted by its number, and

TEST(RecordOptions, NowPlayingOptionsApplyForTheRunOnly)
{
  // Each tuple holds a line, the expected IsWriteTags, the expected IsSplitOnTrackChange and the
  // expected pattern. A flag that no option turns off is expected to be 1 after ResetToDefaults.
  const std::tuple<const char*, int32_t, int32_t, std::string> cases[] = {
      {"--no-tags", 0, 1, "%title%"},
      {"--no-track-split", 1, 0, "%title%"},
      {"--name '%artist% - %title%'", 1, 1, "%artist% - %title%"},
      {"--name=", 1, 1, ""},
  };
  for (const auto& [szLine, nTags, nSplit, strPattern] : cases) {
    SCOPED_TRACE(szLine);
    std::vector<std::string> args = {"calderwave-record"};
    const std::string strLine = szLine;
    // A quoted pattern cannot pass through plain word splitting, so it is split by hand. substr(8,
    // size - 9) drops the eight characters of "--name '" and the closing quote, which leaves
    // "%artist% - %title%" as one argument.
    if (strLine.rfind("--name '", 0) == 0) {
      args.push_back("--name");
      args.push_back(strLine.substr(8, strLine.size() - 9));
    } else {
      // Every other line is a single argument; "--name=" passes an empty pattern, which must
      // replace the loaded "%title%".
      args.push_back(strLine);
    }
    std::vector<const char*> argv;
    for (const std::string& str : args)
      argv.push_back(str.c_str());
    std::string strError;
    const std::optional<RecordOptions> options =
        ParseRecordOptions(static_cast<int>(argv.size()), argv.data(), &strError);
    ASSERT_TRUE(options.has_value()) << strError;
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.SetTrackNamePattern("%title%");
    options->ApplyTo(settings);
    EXPECT_EQ(settings.IsWriteTags, nTags);
    EXPECT_EQ(settings.IsSplitOnTrackChange, nSplit);
    EXPECT_EQ(settings.TrackNamePattern(), strPattern);
    // Each of these options counts as a change, which the message ties to the settings not being
    // saved.
    EXPECT_TRUE(options->ChangesSettings()) << "not saved";
  }
  // The help text must list the option together with its argument name.
  EXPECT_NE(RecordOptionsHelp().find("--name PATTERN"), std::string::npos);
}

// --app and --except choose what is recorded for this run (repeats once); a run with them, or with
// --list-apps, saves no settings; without them the loaded choice stays.
TEST(RecordOptions, ProgramChoiceAppliesForTheRunOnly)
{
  using S = RecorderSettings;
  const struct {
    std::vector<std::string> args;
    int32_t nSource;
    std::vector<std::string> programs;
    bool bChanges;
  } cases[] = {
      {{}, S::kSourceExcept, {"loaded"}, false},
      {{"--app", "firefox", "--app=mpv", "--app", "firefox"}, S::kSourceOnly, {"firefox", "mpv"}, true},
      {{"--except", "zoom"}, S::kSourceExcept, {"zoom"}, true},
      {{"--list-apps"}, S::kSourceExcept, {"loaded"}, true},
  };
  // argv holds c_str() pointers into c.args, which lives as long as the cases array.
  for (const auto& c : cases) {
    std::vector<const char*> argv{"calderwave-record"};
    for (const std::string& str : c.args)
      argv.push_back(str.c_str());
    std::string strError;
    const std::optional<RecordOptions> options =
        ParseRecordOptions(static_cast<int>(argv.size()), argv.data(), &strError);
    ASSERT_TRUE(options.has_value()) << strError;
    RecorderSettings settings;
    settings.ResetToDefaults();
    // The loaded choice is an except list holding "loaded". --app replaces it; "firefox" given
    // twice is kept once, and the first order stays.
    settings.RecordSource = S::kSourceExcept;
    settings.SetRecordPrograms({"loaded"});
    options->ApplyTo(settings);
    EXPECT_EQ(settings.RecordSource, c.nSource);
    EXPECT_EQ(settings.RecordPrograms(), c.programs);
    EXPECT_EQ(options->ChangesSettings(), c.bChanges);
  }
  // The summary line is empty when everything is recorded. Otherwise it joins names with ", " and
  // shows a placeholder for an empty list.
  EXPECT_EQ(RecordSourceLine(S::kSourceAll, {"x"}), "");
  EXPECT_EQ(RecordSourceLine(S::kSourceOnly, {"firefox", "mpv"}), "Recording only: firefox, mpv");
  EXPECT_EQ(RecordSourceLine(S::kSourceExcept, {}), "Recording everything except: (no program chosen)");
  for (const char* szOption : {"--app NAME", "--except NAME", "--list-apps"})
    EXPECT_NE(RecordOptionsHelp().find(szOption), std::string::npos) << szOption;
}

// the bounds of both lengths are accepted while one beyond them is not.
TEST(RecordOptions, ChoicesAndBoundsAreTheSettingsStores)
{
  // Takes its arguments by value so it can put the program name in front; only whether the parse
  // succeeded is returned, and the error text is dropped.
  auto Accepts = [](std::vector<std::string> args) {
    args.insert(args.begin(), "calderwave-record");
    std::vector<const char*> argv;
    for (const std::string& strArg : args)
      argv.push_back(strArg.c_str());
    std::string strError;
    return ParseRecordOptions(static_cast<int>(argv.size()), argv.data(), &strError).has_value();
  };
  // Each listed choice is passed only as the number RateNumber takes from it, so a bare number
  // must be accepted for every item the dialog lists.
  for (const char* szItem : RecorderSettings::kBitRateItems)
    EXPECT_TRUE(Accepts({"--bitrate", std::to_string(RateNumber(szItem))})) << szItem;
  for (const char* szItem : RecorderSettings::kSampleRateItems)
    EXPECT_TRUE(Accepts({"--rate", std::to_string(RateNumber(szItem))})) << szItem;
  const struct {
    const char* szOption;
    int32_t nMin, nMax;
  } bounds[] = {
      {"--split-silence", RecorderSettings::kMinAutoSplitTimeMs, RecorderSettings::kMaxAutoSplitTimeMs},
      {"--min-seconds", RecorderSettings::kMinNotSaveTimeS, RecorderSettings::kMaxNotSaveTimeS},
      {"--flac-level", RecorderSettings::kMinFlacLevel, RecorderSettings::kMaxFlacLevel}};
  // Bounds are inclusive: both ends are accepted, and one step beyond either end is rejected.
  for (const auto& b : bounds) {
    SCOPED_TRACE(b.szOption);
    EXPECT_TRUE(Accepts({b.szOption, std::to_string(b.nMin)}));
    EXPECT_TRUE(Accepts({b.szOption, std::to_string(b.nMax)}));
    EXPECT_FALSE(Accepts({b.szOption, std::to_string(b.nMin - 1)}));
    EXPECT_FALSE(Accepts({b.szOption, std::to_string(b.nMax + 1)}));
  }
}

} // namespace

// --format chooses the run's format; --bitrate is that format's (Opus: any whole kbit/s in its
// bounds; without --format an MP3 rate, taken by a run whose settings say Opus); --flac-level is
// FLAC's compression level (the loaded one is 6).
TEST(RecordOptions, FormatAndItsBitRate)
{
  const struct {
    std::vector<const char*> args;
    int32_t nLoadedFormat, nFormat, nOpusKbps;
    const char* szMp3BitRate;
    // The default member initializer lets cases without a sixth value expect the loaded level 6.
    int32_t nFlacLevel = 6;
  } cases[] = {
      {{"--format", "flac"}, RecorderSettings::kFormatMp3, RecorderSettings::kFormatFlac, 96, "64kbps"},
      {{"--format=OPUS", "--bitrate", "100"},
       RecorderSettings::kFormatMp3,
       RecorderSettings::kFormatOpus,
       100,
       "64kbps"},
      {{"--bitrate", "192kbps", "--format", "opus"},
       RecorderSettings::kFormatMp3,
       RecorderSettings::kFormatOpus,
       192,
       "64kbps"},
      {{"--bitrate", "320"}, RecorderSettings::kFormatOpus, RecorderSettings::kFormatOpus, 256, "64kbps"},
      {{"--format", "mp3", "--bitrate", "160"},
       RecorderSettings::kFormatOpus,
       RecorderSettings::kFormatMp3,
       96,
       "160kbps"},
      {{"--format", "flac", "--flac-level", "8"},
       RecorderSettings::kFormatMp3,
       RecorderSettings::kFormatFlac,
       96,
       "64kbps",
       8},
      {{"--flac-level=0"}, RecorderSettings::kFormatFlac, RecorderSettings::kFormatFlac, 96, "64kbps", 0},
  };
  // "--bitrate 192kbps" before "--format opus" still goes to Opus, so the order of the two options
  // does not matter. "--bitrate 320" on a run loaded with Opus ends up as 256 for Opus, and the
  // MP3 string stays "64kbps".
  for (const auto& c : cases) {
    std::vector<const char*> argv = {"calderwave-record"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // Every case has at least one argument, so argv[1] exists and serves as the label.
    SCOPED_TRACE(argv[1]);
    std::string strError;
    const std::optional<RecordOptions> options =
        ParseRecordOptions(static_cast<int>(argv.size()), argv.data(), &strError);
    ASSERT_TRUE(options.has_value()) << strError;
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.Format = c.nLoadedFormat;
    // Loaded Opus and MP3 values that differ show which of them --bitrate changed.
    settings.OpusBitRateKbps = 96;
    settings.SetBitRateStr("64kbps");
    settings.FlacLevel = 6;
    options->ApplyTo(settings);
    EXPECT_EQ(settings.Format, c.nFormat);
    EXPECT_EQ(settings.FlacLevel, c.nFlacLevel);
    EXPECT_EQ(settings.OpusBitRateKbps, c.nOpusKbps);
    EXPECT_EQ(settings.BitRateStr(), c.szMp3BitRate);
    EXPECT_TRUE(options->ChangesSettings());
  }
  // Fresh defaults outside the loop: the line then reports FLAC level 5 and Opus at 160 kbit/s,
  // not the 6 and 96 the loop loads.
  RecorderSettings settings;
  settings.ResetToDefaults();
  settings.Format = RecorderSettings::kFormatFlac;
  EXPECT_EQ(RecordFormatLine(settings),
            "Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level 5");
  settings.Format = RecorderSettings::kFormatOpus;
  EXPECT_EQ(RecordFormatLine(settings), "Format: Opus, 160 kbit/s, 48000 Hz, stereo");
}

// The format line says what the tracks get, and why when it is not the chosen pair.
TEST(RecordOptions, FormatLineSaysWhatTheTracksGet)
{
  // Each row holds the chosen bit rate, the chosen sample rate and the expected line. An
  // unsupported pair shows the values actually used, with the chosen one in parentheses. 320 at
  // 22050 Hz becomes 160, 16 at 48000 Hz becomes 32, and 96000 Hz becomes 48000 while the bit rate
  // is kept.
  const std::tuple<const char*, const char*, const char*> table[] = {
      {"128kbps", "44100Hz", "Format: MP3, 128 kbit/s, 44100 Hz, joint stereo"},
      {"320kbps", "22050Hz",
       "Format: MP3, 160 kbit/s, 22050 Hz, joint stereo (320 kbit/s chosen: MP3 has no such bit rate at "
       "22050 Hz)"},
      {"16kbps", "48000Hz",
       "Format: MP3, 32 kbit/s, 48000 Hz, joint stereo (16 kbit/s chosen: MP3 has no such bit rate at 48000 "
       "Hz)"},
      {"128kbps", "96000Hz",
       "Format: MP3, 128 kbit/s, 48000 Hz, joint stereo (96000 Hz chosen: MP3 has no such rate)"},
  };
  for (const auto& [pBitRate, pSampleRate, pLine] : table) {
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.SetBitRateStr(pBitRate);
    settings.SetSampleRateStr(pSampleRate);
    EXPECT_EQ(RecordFormatLine(settings), pLine);
  }
}
