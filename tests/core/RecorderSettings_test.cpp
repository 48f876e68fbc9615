// The settings store: defaults, reading and writing the settings file, rate texts.
#include "RecorderSettings.h"

#include "CTestDirs.h"
#include "EndsInTime.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>

namespace {

// Writes a settings file with the section header and the given lines, at the path that
// SettingsFilePath is expected to return. The first test checks that path. The folder is created
// if needed, and the path is returned.
std::string WriteConf(const std::string& strBody)
{
  const std::string strPath = CurrentTestDirs().ConfigDir() + "/Calderwave/Settings.conf";
  std::filesystem::create_directories(CurrentTestDirs().ConfigDir() + "/Calderwave");
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // path is returned.
  std::ofstream(strPath) << "[Settings]\n" << strBody;
  return strPath;
}

// Returns the whole file as text. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& strPath)
{
  std::ifstream in(strPath);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

} // namespace

// No file is written in this test, so every field must come out at its default.
TEST(RecorderSettings, NothingStoredGivesTheDefaults)
{
  RecorderSettings s;
  LoadSettings(s, SettingsFilePath());
  EXPECT_EQ(s.BitRateStr(), "128kbps");
  EXPECT_EQ(s.SampleRateStr(), "44100Hz");
  EXPECT_EQ(s.IsCheckUpdate, 1);
  EXPECT_EQ(s.IsAutoNoSave, 1);
  EXPECT_EQ(s.IsAutoSplitTime, 1);
  EXPECT_EQ(s.AutoSplitTime, 300);
  EXPECT_EQ(s.NotSaveTime, 5);
  EXPECT_EQ(s.SavedFold(), "");
  EXPECT_EQ(SettingsFilePath(), CurrentTestDirs().ConfigDir() + "/Calderwave/Settings.conf");
}

struct NumberCase {
  // A nullptr here makes WriteConf write only the section header.
  const char* szStored; // the line's value, or nullptr for no line at all
  int32_t nExpected;
};

class SettingsNumberRead : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SettingsNumberRead, MissingOrNonNumericReadsAsMissing)
{
  const NumberCase& c = GetParam();
  const std::string strPath =
      WriteConf(c.szStored ? std::string("AutoSplitTime=") + c.szStored + "\n" : std::string());
  RecorderSettings s;
  LoadSettings(s, strPath);
  EXPECT_EQ(s.AutoSplitTime, c.nExpected);
}

// Worked cases. "450" is kept. "0" and "-20" are raised to 1. "2147483647" fits in int32_t and is
// lowered to 100000. "2147483648" does not fit, so it reads as missing and gives 300. Trailing
// letters, quoted text, an empty value and hex all give 300, so only a whole decimal number is
// taken.
INSTANTIATE_TEST_SUITE_P(Table, SettingsNumberRead,
                         ::testing::Values(NumberCase{nullptr, 300}, NumberCase{"450", 450},
                                           NumberCase{"0", 1}, NumberCase{"-20", 1},
                                           NumberCase{"2147483647", 100000}, NumberCase{"2147483648", 300},
                                           NumberCase{"12abc", 300}, NumberCase{"\"a long text value\"", 300},
                                           NumberCase{"", 300}, NumberCase{"0x10", 300}));

TEST(RecorderSettings, PresentEmptyStringStaysEmpty)
{
  // The SampleRateStr line is present but empty, unlike a line that is absent. The BitRateStr line
  // has a unit but no digits.
  const std::string strPath = WriteConf("SampleRateStr=\nBitRateStr=kbps\n");
  RecorderSettings s;
  LoadSettings(s, strPath);
  EXPECT_EQ(s.SampleRateStr(), "");
  // An empty rate text gives the number 0.
  EXPECT_EQ(RateNumber(s.SampleRateStr()), 0) << "the encoder chooses the output rate";
  EXPECT_EQ(s.BitRateStr(), "128kbps") << "a rate text without a number reads as missing";
  EXPECT_EQ(s.SavedFold(), ""); // missing: default, which is empty too
}

// A hand-edited or damaged file: whatever it holds, loading leaves only values the options dialog
// could have set, so the engine never sees one outside them.
TEST(RecorderSettings, LoadingBringsEveryValueIntoTheOptionsDialogRange)
{
  // Each line, once loaded, must give these values, which are the values a fresh dialog could have
  // set.
  struct Case {
    const char* szLine;
    const char* szBitRate;
    const char* szSampleRate;
    int32_t nAutoSplitTime;
    int32_t nNotSaveTime;
    int32_t nFlags; // IsCheckUpdate, IsAutoNoSave and IsAutoSplitTime alike
  };
  // Worked cases. AutoSplitTime -300 and 0 become 1, and 100001 becomes 100000. NotSaveTime
  // 2147483647 becomes 3600, and both -1 and 4 become 5. A bit rate of 100 becomes 96, and 1000
  // becomes 320. A sample rate of 8000 becomes 22050, and 44000 without a unit becomes 44100Hz.
  // Units in any letter case are written back as "kbps" and "Hz". Words and non-positive rates
  // give the defaults.
  const Case cases[] = {
      {"AutoSplitTime=-300", "128kbps", "44100Hz", 1, 5, 1},
      {"AutoSplitTime=0", "128kbps", "44100Hz", 1, 5, 1},
      {"AutoSplitTime=100001", "128kbps", "44100Hz", 100000, 5, 1},
      {"NotSaveTime=2147483647", "128kbps", "44100Hz", 300, 3600, 1},
      {"NotSaveTime=-1", "128kbps", "44100Hz", 300, 5, 1},
      {"NotSaveTime=4", "128kbps", "44100Hz", 300, 5, 1},
      {"BitRateStr=fast\nSampleRateStr=high", "128kbps", "44100Hz", 300, 5, 1},
      {"BitRateStr=0kbps\nSampleRateStr=-5Hz", "128kbps", "44100Hz", 300, 5, 1},
      {"BitRateStr=1000kbps\nSampleRateStr=8000Hz", "320kbps", "22050Hz", 300, 5, 1},
      {"BitRateStr=100kbps\nSampleRateStr=44000", "96kbps", "44100Hz", 300, 5, 1},
      {"BitRateStr=320KBPS\nSampleRateStr=48000hz", "320kbps", "48000Hz", 300, 5, 1},
      {"IsCheckUpdate=7\nIsAutoNoSave=-1\nIsAutoSplitTime=2", "128kbps", "44100Hz", 300, 5, 1},
      {"IsCheckUpdate=0\nIsAutoNoSave=0\nIsAutoSplitTime=0", "128kbps", "44100Hz", 300, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szLine);
    RecorderSettings s;
    // Each case overwrites the file, so no line carries over to the next case.
    LoadSettings(s, WriteConf(std::string(c.szLine) + "\n"));
    EXPECT_EQ(s.BitRateStr(), c.szBitRate);
    EXPECT_EQ(s.SampleRateStr(), c.szSampleRate);
    EXPECT_EQ(s.AutoSplitTime, c.nAutoSplitTime);
    EXPECT_EQ(s.NotSaveTime, c.nNotSaveTime);
    EXPECT_EQ(s.IsCheckUpdate, c.nFlags);
    EXPECT_EQ(s.IsAutoNoSave, c.nFlags);
    EXPECT_EQ(s.IsAutoSplitTime, c.nFlags);
  }
}

TEST(RecorderSettings, SaveCreatesTheFileAndRoundTrips)
{
  RecorderSettings s;
  // Starts from the defaults, so the fields that are not set below (IsAutoNoSave) have known
  // values.
  s.ResetToDefaults();
  s.SetBitRateStr("320kbps");
  s.SetSampleRateStr("22050Hz");
  s.IsCheckUpdate = 0;
  s.AutoSplitTime = 1500;
  s.NotSaveTime = 3600;
  // A non-ASCII folder name with a comma and a semicolon must come back unchanged.
  s.SetSavedFold("/tmp/Ünïcode folder/with, comma;");
  const std::string strPath = SettingsFilePath();
  ASSERT_TRUE(SaveSettings(s, strPath));
  EXPECT_NE(ReadFile(strPath).find("[Settings]"), std::string::npos);

  RecorderSettings t;
  LoadSettings(t, strPath);
  EXPECT_EQ(t.BitRateStr(), "320kbps");
  EXPECT_EQ(t.SampleRateStr(), "22050Hz");
  EXPECT_EQ(t.IsCheckUpdate, 0);
  EXPECT_EQ(t.IsAutoNoSave, 1);
  EXPECT_EQ(t.AutoSplitTime, 1500);
  EXPECT_EQ(t.NotSaveTime, 3600);
  EXPECT_EQ(t.SavedFold(), "/tmp/Ünïcode folder/with, comma;");
}

// Settings.conf is only ever the regular file at its path: anything else standing there (a FIFO, a
// link, a folder, a file far too big) reads as no file, without waiting; a save replaces a link or
// a FIFO by the file itself and never writes through the link (the rule: no link is followed, also
// one into the config folder).
TEST(RecorderSettings, OnlyARegularFileIsReadAndASaveReplacesThePathItself)
{
  const std::string strPath = SettingsFilePath();
  const std::string strElsewhere = CurrentTestDirs().Home() + "/elsewhere.conf";
  const std::string strStored = "[Settings]\nAutoSplitTime=450\n";
  struct Case {
    const char* szWhat;
    // Builds what stands at the settings path, or what the link there points to, before the load.
    std::function<void()> make;
    // False only for the folder: nothing can be saved where a folder stands.
    bool bSaved;
  };
  const Case cases[] = {
      {"a FIFO", [&] { mkfifo(strPath.c_str(), 0600); }, true},
      {"a link to a file elsewhere",
       [&] {
         std::ofstream(strElsewhere) << strStored;
         EXPECT_EQ(symlink(strElsewhere.c_str(), strPath.c_str()), 0);
       },
       true},
      {"a link to a FIFO",
       [&] {
         mkfifo(strElsewhere.c_str(), 0600);
         EXPECT_EQ(symlink(strElsewhere.c_str(), strPath.c_str()), 0);
       },
       true},
      {"a link to nothing", [&] { EXPECT_EQ(symlink(strElsewhere.c_str(), strPath.c_str()), 0); }, true},
      {"a folder", [&] { std::filesystem::create_directory(strPath); }, false},
      {"a file of 1 MiB", [&] { std::ofstream(strPath) << strStored << std::string(1 << 20, '#'); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    // Makes sure the config folder exists, because the symlink and mkfifo calls do not create it.
    std::filesystem::create_directories(std::filesystem::path(strPath).parent_path());
    c.make();
    RecorderSettings s;
    // When the link points to a FIFO, that FIFO is passed instead of the settings path.
    EXPECT_TRUE(EndsInTime([&] { LoadSettings(s, strPath); },
                           std::filesystem::is_fifo(strElsewhere) ? strElsewhere : strPath));
    // Even the link to a file holding 450 must read as if no file were there.
    EXPECT_EQ(s.AutoSplitTime, 300) << "read as no file";
    s.AutoSplitTime = 600;
    bool bSaved = false;
    EXPECT_TRUE(EndsInTime([&] { bSaved = SaveSettings(s, strPath); }, strPath));
    EXPECT_EQ(bSaved, c.bSaved);
    if (c.bSaved) {
      // symlink_status does not follow links, so this checks that the path itself is now a regular
      // file and not a link.
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(strPath)));
      RecorderSettings t;
      LoadSettings(t, strPath);
      EXPECT_EQ(t.AutoSplitTime, 600);
    }
    // What the link pointed to is as it was.
    const std::filesystem::file_status target = std::filesystem::symlink_status(strElsewhere);
    // A link's target is left untouched. In every other case, elsewhere.conf never came into
    // being, so a save did not create it.
    if (std::string(c.szWhat) == "a link to a file elsewhere")
      EXPECT_EQ(ReadFile(strElsewhere), strStored);
    else if (std::string(c.szWhat) == "a link to a FIFO")
      EXPECT_TRUE(std::filesystem::is_fifo(target));
    else
      EXPECT_FALSE(std::filesystem::exists(target));
    // Clears both paths, so the next case starts with nothing at either of them.
    std::filesystem::remove_all(strPath);
    std::filesystem::remove(strElsewhere);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(strPath).parent_path()),
                            std::filesystem::directory_iterator()),
              0);
  }
}

TEST(RecorderSettings, SaveIntoUnwritablePlaceReportsFailure)
{
  RecorderSettings s;
  s.ResetToDefaults();
  // A regular file where the folder should be.
  std::ofstream(CurrentTestDirs().Home() + "/blocker") << "x";
  // The folder cannot be created, because a file stands in its place, so the save must report
  // false.
  EXPECT_FALSE(SaveSettings(s, CurrentTestDirs().Home() + "/blocker/Settings.conf"));
}

TEST(RecorderSettings, RateNumberTakesLeadingDigits)
{
  // Leading spaces are skipped and a sign is honoured. Reading stops at the first non-digit, so "8
  // 000" gives 8. A value too large for int32_t gives 2147483647, and text with no digits gives 0.
  const std::pair<const char*, int32_t> cases[] = {
      {"128kbps", 128}, {"44100Hz", 44100}, {"kbps", 0}, {"", 0},
      {"  64kbps", 64}, {"+32", 32},        {"-8k", -8}, {"99999999999Hz", 2147483647},
      {"8 000", 8},
  };
  for (const auto& [szText, nExpected] : cases)
    EXPECT_EQ(RateNumber(szText), nExpected) << szText;
}

TEST(RecorderSettings, NowPlayingSettingsDefaultClampAndRoundTrip)
{
  RecorderSettings d;
  LoadSettings(d, SettingsFilePath());
  // A freshly loaded store with no file has both switches on and an empty track name pattern.
  EXPECT_EQ(d.IsWriteTags, 1);
  EXPECT_EQ(d.IsSplitOnTrackChange, 1);
  EXPECT_EQ(d.TrackNamePattern(), "");

  // Switches read as 0 or 1 whatever number is stored; unreadable ones keep the default.
  const std::tuple<const char*, int32_t, int32_t> cases[] = {
      {"IsWriteTags=0\nIsSplitOnTrackChange=0\n", 0, 0},
      {"IsWriteTags=7\nIsSplitOnTrackChange=-1\n", 1, 1},
      {"IsWriteTags=x\nIsSplitOnTrackChange=2147483648\n", 1, 1},
  };
  for (const auto& [szBody, nTags, nSplit] : cases) {
    RecorderSettings s;
    LoadSettings(s, WriteConf(szBody));
    EXPECT_EQ(s.IsWriteTags, nTags) << szBody;
    EXPECT_EQ(s.IsSplitOnTrackChange, nSplit) << szBody;
  }

  RecorderSettings s;
  s.ResetToDefaults();
  s.IsWriteTags = 0;
  s.IsSplitOnTrackChange = 0;
  // The pattern holds percent signs, a comma, a semicolon, a hash and an equals sign, and all of
  // them must survive the save.
  s.SetTrackNamePattern("%artist% - %title% (%album%, 100%) ;#=");
  ASSERT_TRUE(SaveSettings(s, SettingsFilePath()));
  RecorderSettings t;
  LoadSettings(t, SettingsFilePath());
  EXPECT_EQ(t.IsWriteTags, 0);
  EXPECT_EQ(t.IsSplitOnTrackChange, 0);
  EXPECT_EQ(t.TrackNamePattern(), "%artist% - %title% (%album%, 100%) ;#=");
}

// The format keys: MP3 with FLAC level 5 and Opus at 160 kbit/s when missing; a name in any case; an
// unknown name reads as missing; the numbers are kept within their bounds; a save reads back.
TEST(RecorderSettings, FormatSettingsDefaultClampAndRoundTrip)
{
  using S = RecorderSettings;
  // Worked cases. A format name is taken in any letter case, and "wav" is unknown, so it falls
  // back to MP3. FlacLevel 9 becomes 8 and -1 becomes 0. OpusBitRate 1000 becomes 256, "x" gives
  // 160, and 32 is kept.
  const std::tuple<const char*, int32_t, int32_t, int32_t> cases[] = {
      {"", S::kFormatMp3, 5, 160},
      {"Format=FLAC\nFlacLevel=8\nOpusBitRate=32\n", S::kFormatFlac, 8, 32},
      {"Format=opus\nFlacLevel=9\nOpusBitRate=1000\n", S::kFormatOpus, 8, 256},
      {"Format=wav\nFlacLevel=-1\nOpusBitRate=x\n", S::kFormatMp3, 0, 160},
  };
  for (const auto& [szBody, nFormat, nLevel, nKbps] : cases) {
    RecorderSettings s;
    LoadSettings(s, WriteConf(szBody));
    EXPECT_EQ(s.Format, nFormat) << szBody;
    EXPECT_EQ(s.FlacLevel, nLevel) << szBody;
    EXPECT_EQ(s.OpusBitRateKbps, nKbps) << szBody;
  }
  RecorderSettings s;
  s.ResetToDefaults();
  s.Format = S::kFormatOpus;
  s.FlacLevel = 3;
  s.OpusBitRateKbps = 96;
  ASSERT_TRUE(SaveSettings(s, SettingsFilePath()));
  // The format is written as its lower-case name.
  EXPECT_NE(ReadFile(SettingsFilePath()).find("Format=opus"), std::string::npos);
  RecorderSettings t;
  LoadSettings(t, SettingsFilePath());
  EXPECT_EQ(t.Format, S::kFormatOpus);
  EXPECT_EQ(t.FlacLevel, 3);
  EXPECT_EQ(t.OpusBitRateKbps, 96);
  EXPECT_EQ(t.BitRateStr(), "128kbps") << "MP3's keys keep their meaning";
}

// The record source: everything when missing or unknown; the programs kept in order, without empty
// names or repeats, names with commas, quotes and non-ASCII text intact through a save.
TEST(RecorderSettings, RecordSourceAndProgramsRoundTrip)
{
  using S = RecorderSettings;
  // Quoted names keep their commas. Empty entries and repeats are dropped, and the first
  // occurrence is kept. Unlike Format, "ONLY" in capitals is not recognised and falls back to all.
  const std::tuple<const char*, int32_t, std::vector<std::string>> cases[] = {
      {"", S::kSourceAll, {}},
      {"RecordSource=only\nRecordPrograms=firefox, mpv\n", S::kSourceOnly, {"firefox", "mpv"}},
      {"RecordSource=except\nRecordPrograms=\"a,b\", , x, \"a,b\"\n", S::kSourceExcept, {"a,b", "x"}},
      {"RecordSource=ONLY\nRecordPrograms=x\n", S::kSourceAll, {"x"}},
  };
  for (const auto& [szBody, nSource, programs] : cases) {
    RecorderSettings s;
    LoadSettings(s, WriteConf(szBody));
    EXPECT_EQ(s.RecordSource, nSource) << szBody;
    EXPECT_EQ(s.RecordPrograms(), programs) << szBody;
  }
  RecorderSettings s;
  s.ResetToDefaults();
  s.RecordSource = S::kSourceExcept;
  // The empty name and the second "Zoom, Inc." are dropped; the order of the rest is kept.
  s.SetRecordPrograms({"Zoom, Inc.", "say \"hi\"", "", "Zoom, Inc.", "mpv", "Läufer"});
  ASSERT_TRUE(SaveSettings(s, SettingsFilePath()));
  RecorderSettings t;
  LoadSettings(t, SettingsFilePath());
  EXPECT_EQ(t.RecordSource, S::kSourceExcept);
  EXPECT_EQ(t.RecordPrograms(), (std::vector<std::string>{"Zoom, Inc.", "say \"hi\"", "mpv", "Läufer"}));
}
