// What the headless recorder prints of outside text: nothing a terminal would act on stays raw.
#include "ConsoleText.h"
#include "RecordOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

TEST(ConsoleText, ControlsLineBreaksAndInvalidBytesAreWrittenOut)
{
  const std::pair<std::string, std::string> cases[] = {
      {"Artist - Title", "Artist - Title"},
      {"Ünïcödé ♫ 日本", "Ünïcödé ♫ 日本"},
      {"back\\slash", "back\\slash"},
      // A title that sets the terminal's title (OSC) and clears the screen (CSI).
      {"\x1B]0;owned\x07\x1B[2J\x1B[H", "\\x1B]0;owned\\x07\\x1B[2J\\x1B[H"},
      // A line break that would forge a line of the recorder's own.
      {"x\nTrack closed: /x.mp3 (9.9 s, kept)", "x\\x0ATrack closed: /x.mp3 (9.9 s, kept)"},
      {"cr\rtab\tdel\x7F", "cr\\x0Dtab\\x09del\\x7F"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      // C1 controls: CSI and NEL as UTF-8, and a raw CSI byte an 8-bit terminal would act on.
      {"\xC2\x9B"
       "2J\xC2\x85",
       "\\u009B2J\\u0085"},
      {"\x9B"
       "2J",
       "\\x9B2J"},
      {"line\xE2\x80\xA8"
       "para\xE2\x80\xA9",
       "line\\u2028para\\u2029"},
      {"evil\xE2\x80\xAEgpj.exe", "evil\\u202Egpj.exe"},
      {"\xE2\x81\xA6isolate\xE2\x81\xA9", "\\u2066isolate\\u2069"},
      // Invalid UTF-8: overlong, surrogate, beyond U+10FFFF, cut short.
      {"\xC0\xAF", "\\xC0\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"cut\xE2\x82", "cut\\xE2\\x82"},
  };
  for (const auto& [strIn, strOut] : cases)
    EXPECT_EQ(ConsoleText(strIn), strOut) << strOut;
}

// A program's name as --list-apps prints it is one line of plain text, and --app takes it back to the
// very name, whatever it holds; what a user types without escapes stays as typed.
TEST(ConsoleText, ListedProgramNamesAreTakenBackWhole)
{
  const std::string names[] = {"firefox",
                               "electron/Discord",
                               "evil\x1B[31m",
                               "back\\slash",
                               "x\\x41",
                               "tab\tand\nline",
                               "\xC2\x9B"
                               "2J",
                               "line\xE2\x80\xA8",
                               "cut\xE2\x82",
                               std::string("nul\0end", 7),
                               "\\",
                               "ends in \\u"};
  for (const std::string& strName : names) {
    const std::string strTyped = TypedProgramName(strName);
    EXPECT_TRUE(std::none_of(strTyped.begin(), strTyped.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    })) << strTyped;
    EXPECT_EQ(ProgramNameFromTyped(strTyped), strName) << strTyped;
    std::string strError;
    const char* argv[] = {"calderwave-record", "--app", strTyped.c_str()};
    const std::optional<RecordOptions> options = ParseRecordOptions(3, argv, &strError);
    ASSERT_TRUE(options) << strError;
    EXPECT_EQ(options->apps, std::vector<std::string>{strName});
  }
  const std::pair<std::string, std::string> typed[] = {{"plain", "plain"},      {"a\\b", "a\\b"},
                                                       {"\\x4", "\\x4"},        {"\\xZZ", "\\xZZ"},
                                                       {"\\u00e9", "\xC3\xA9"}, {"end\\", "end\\"}};
  for (const auto& [strTyped, strName] : typed)
    EXPECT_EQ(ProgramNameFromTyped(strTyped), strName) << strTyped;
}
