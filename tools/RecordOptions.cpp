/*
 * Turns the headless recorder's command line into a RecordOptions and prints its help and status
 * lines. One static table holds every option's name, alias, value name, contradicting option,
 * translated help and a take function. ParseRecordOptions walks argv, finds each argument's row,
 * gets its value from "=value" or the next argument, and lets the row's take function check and
 * store it. Checks that depend on the format, which may come later on the line, run once the whole
 * line is read. RecordOptionsHelp builds its option list from the same table, and ApplyTo copies
 * the chosen values over the loaded RecorderSettings.
 */
#include "RecordOptions.h"

#include "ConsoleText.h"
#include "EncoderStream.h"

#include "RecorderSettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

namespace {

// A text of the command line in the user's language, its place holders filled.
std::string Tr(const char* szText, std::initializer_list<QString> args = {})
{
  // The context "RecordOptions" is the one every QT_TRANSLATE_NOOP in this file marks, so the
  // extracted texts and their lookup meet.
  return ConsoleTr("RecordOptions", szText, args);
}

QString Q(const std::string& str)
{
  return QString::fromStdString(str);
}

QString N(long nValue)
{
  return QString::number(nValue);
}

// Ten years of 365 days: 10 * 365 * 24 * 3600 = 315360000 seconds, which still fits a 32-bit long.
constexpr long kMaxSeconds = 10L * 365 * 24 * 3600;
// Help layout: the option column is padded to 24 characters, and wrapped help lines stay within
// 100.
constexpr size_t kHelpIndent = 24;
constexpr size_t kHelpWidth = 100;

// One option of the command line.
struct OptionRow {
  const char* szName;     // "--bitrate"
  const char* szAlias;    // a short form ("-h"), or null
  const char* szValue;    // the value's name in the help ("KBPS"), or null for a switch
  const char* szExcludes; // an option that contradicts this one, or null
  // Already translated, because the table is built once on the first call of OptionTable and then
  // kept.
  std::string strHelp;
  // Stores the value (empty for a switch) in options. Returns what is wrong with it, to follow the
  // option's name in the message ("wants ..."), or the empty text when it is taken.
  std::string (*pTake)(RecordOptions& options, const std::string& strValue);
};

// A whole decimal number from nMin to nMax, digits only.
std::optional<long> WholeNumber(const std::string& strValue, long nMin, long nMax)
{
  // Only digits pass, so a sign, spaces or "0x10", which strtol would accept, are refused, and so
  // is the empty text.
  if (strValue.empty() ||
      !std::all_of(strValue.begin(), strValue.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // strtol reports an overflowing digit string such as twenty nines only through ERANGE in errno,
  // so errno is cleared first.
  errno = 0;
  const long nValue = std::strtol(strValue.c_str(), nullptr, 10);
  // Example: "0" for --seconds gives 0, below nMin 1, so nullopt.
  if (errno != 0 || nValue < nMin || nValue > nMax)
    return std::nullopt;
  return nValue;
}

std::string RangeError(const std::string& strUnit, long nMin, long nMax, const std::string& strValue)
{
  // Example: "wants a whole number of seconds from 1 to 315360000, not 'abc'".
  return Tr(QT_TRANSLATE_NOOP("RecordOptions", "wants a whole number of %1 from %2 to %3, not '%4'"),
            {Q(strUnit), N(nMin), N(nMax), Q(strValue)});
}

// The numbers of a list of rate texts ("16kbps" ... gives "16, 32, ... or 320").
template <size_t N> std::string ItemNumbers(const std::array<const char*, N>& items)
{
  // Every item except the last is joined with the translated ", ", and the last follows "or", so
  // three items "16kbps", "32kbps", "320kbps" give "16, 32 or 320".
  std::string strList;
  for (size_t i = 0; i + 1 < N; ++i) {
    if (i > 0)
      strList += Tr(QT_TRANSLATE_NOOP("RecordOptions", ", "));
    strList += std::to_string(RateNumber(items[i]));
  }
  return Tr(QT_TRANSLATE_NOOP("RecordOptions", "%1 or %2"),
            {Q(strList), QString::number(RateNumber(items[N - 1]))});
}

// The list item a value names, by its number ("192") or its whole text in any case ("192KBPS").
template <size_t N>
std::optional<std::string> ChooseItem(const std::array<const char*, N>& items, const std::string& strValue)
{
  // Returns the table's own spelling of the item, so later code only sees list items and never the
  // user's spelling.
  for (const char* szItem : items) {
    const std::string strItem = szItem;
    const bool bSameText =
        strItem.size() == strValue.size() &&
        std::equal(strItem.begin(), strItem.end(), strValue.begin(), [](char a, char b) {
          // The cast to unsigned char is needed because std::tolower is undefined for negative
          // char values other than EOF.
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    // The number is compared with std::to_string of RateNumber, so "0192" does not match the item
    // that "192" matches.
    if (bSameText || strValue == std::to_string(RateNumber(strItem)))
      return strItem;
  }
  return std::nullopt;
}

// Adds a program name to a list of --app or --except: not empty, not too long, once. The name is
// taken as --list-apps prints it (its escapes undone).
std::string AddProgram(std::vector<std::string>& programs, const std::string& strTyped)
{
  // The escapes are undone before the checks, so the length limit and the duplicate test apply to
  // the real name, and two typed spellings of one name count once.
  const std::string strValue = ProgramNameFromTyped(strTyped);
  if (strValue.empty())
    return Tr(
        QT_TRANSLATE_NOOP("RecordOptions", "wants a program's name (see --list-apps), not an empty text"));
  if (strValue.size() > RecorderSettings::kMaxProgramNameBytes)
    return Tr(QT_TRANSLATE_NOOP("RecordOptions", "wants a program's name of at most %1 bytes"),
              {N(RecorderSettings::kMaxProgramNameBytes)});
  // A name already in the list is taken again without error, and it does not count against
  // kMaxRecordPrograms, which is checked only for a new name.
  if (std::find(programs.begin(), programs.end(), strValue) == programs.end()) {
    if (programs.size() >= RecorderSettings::kMaxRecordPrograms)
      return Tr(QT_TRANSLATE_NOOP("RecordOptions", "takes at most %1 programs"),
                {N(RecorderSettings::kMaxRecordPrograms)});
    programs.push_back(strValue);
  }
  return {};
}

const std::vector<OptionRow>& OptionTable()
{
  using S = RecorderSettings;
  // A function-local static is initialised once, on the first call, even with several threads. The
  // order of the rows is the order of the --help list.
  static const std::vector<OptionRow> rows = {
      {"--seconds", nullptr, "N", nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions", "stop after N seconds (1 to %1)"), {N(kMaxSeconds)}),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         const std::optional<long> nValue = WholeNumber(strValue, 1, kMaxSeconds);
         if (!nValue)
           return RangeError(Tr(QT_TRANSLATE_NOOP("RecordOptions", "seconds")), 1, kMaxSeconds, strValue);
         options.nSeconds = *nValue;
         return {};
       }},
      {"--output", nullptr, "DIR", nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions", "write the tracks into the folder DIR, made if missing")),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         if (strValue.empty())
           return Tr(QT_TRANSLATE_NOOP("RecordOptions", "wants a folder, not an empty text"));
         std::error_code error;
         // A relative DIR is made absolute against the current directory at parse time.
         // lexically_normal drops "." and ".." without touching the disk, so the folder does not
         // have to exist yet.
         const std::filesystem::path path = std::filesystem::absolute(strValue, error);
         if (error)
           return Tr(QT_TRANSLATE_NOOP("RecordOptions", "wants a folder, not '%1' (%2)"),
                     {Q(strValue), QString::fromLocal8Bit(error.message().c_str())});
         options.strOutputFolder = path.lexically_normal().string();
         return {};
       }},
      {"--format", nullptr, "FORMAT", nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions", "the tracks' format: mp3, flac (lossless, 16-bit at the input's "
                                             "sample rate) or opus (Ogg Opus, 48000 Hz)")),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         // A negative result stands for a name FormatFromName does not know.
         const int32_t nFormat = FormatFromName(strValue);
         if (nFormat < 0)
           return Tr(QT_TRANSLATE_NOOP("RecordOptions", "wants mp3, flac or opus, not '%1'"), {Q(strValue)});
         options.nFormat = nFormat;
         return {};
       }},
      {"--bitrate", nullptr, "KBPS", nullptr,
       Tr(QT_TRANSLATE_NOOP(
              "RecordOptions",
              "bit rate in kbit/s of the format: MP3 %1 (at 22050 Hz MP3 has at most 160, at 32000 "
              "Hz and up at least 32); Opus %2 to %3 (default %4); FLAC has none. Without --format "
              "one of the MP3 rates, used by the settings' format"),
          {Q(ItemNumbers(S::kBitRateItems)), N(S::kMinOpusBitRateKbps), N(S::kMaxOpusBitRateKbps),
           N(S::kDefaultOpusBitRateKbps)}),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         // Checked against the format once the whole line is read.
         options.strBitRate = strValue;
         // The value is kept raw because the bit rates allowed depend on the format, and --format
         // may come later on the line. CheckBitRate reads it after the loop.
         return {};
       }},
      {"--flac-level", nullptr, "N", nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions", "FLAC compression level, %1 (fastest) to %2 (smallest files), "
                                             "default %3; the audio is the same at every level"),
          {N(S::kMinFlacLevel), N(S::kMaxFlacLevel), N(S::kDefaultFlacLevel)}),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         const std::optional<long> nValue = WholeNumber(strValue, S::kMinFlacLevel, S::kMaxFlacLevel);
         if (!nValue)
           return Tr(QT_TRANSLATE_NOOP("RecordOptions", "wants a whole number from %1 to %2, not '%3'"),
                     {N(S::kMinFlacLevel), N(S::kMaxFlacLevel), Q(strValue)});
         // WholeNumber has already bounded the value to the FLAC levels, so the narrowing cast
         // keeps it unchanged.
         options.nFlacLevel = static_cast<int32_t>(*nValue);
         return {};
       }},
      {"--rate", nullptr, "HZ", nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions",
                            "MP3 sample rate in Hz: %1 (96000 becomes 48000); FLAC keeps the "
                            "input's rate, Opus is always 48000"),
          {Q(ItemNumbers(S::kSampleRateItems))}),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         // On failure this leaves strSampleRate empty, but parsing stops with the error anyway.
         options.strSampleRate = ChooseItem(S::kSampleRateItems, strValue);
         if (!options.strSampleRate)
           return Tr(QT_TRANSLATE_NOOP("RecordOptions", "wants one of %1 (Hz), not '%2'"),
                     {Q(ItemNumbers(S::kSampleRateItems)), Q(strValue)});
         return {};
       }},
      {"--split-silence", nullptr, "MS", "--no-split",
       Tr(QT_TRANSLATE_NOOP("RecordOptions",
                            "start a new track after MS milliseconds of digital silence (%1 to %2)"),
          {N(S::kMinAutoSplitTimeMs), N(S::kMaxAutoSplitTimeMs)}),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         const std::optional<long> nValue =
             WholeNumber(strValue, S::kMinAutoSplitTimeMs, S::kMaxAutoSplitTimeMs);
         if (!nValue)
           return RangeError(Tr(QT_TRANSLATE_NOOP("RecordOptions", "milliseconds")), S::kMinAutoSplitTimeMs,
                             S::kMaxAutoSplitTimeMs, strValue);
         // --split-silence and --no-split name each other in szExcludes, so whichever of the two
         // comes second on the line is refused.
         options.nSplitSilenceMs = static_cast<int32_t>(*nValue);
         return {};
       }},
      {"--no-split", nullptr, nullptr, "--split-silence",
       Tr(QT_TRANSLATE_NOOP("RecordOptions", "never start a new track on silence")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bNoSplit = true;
         return {};
       }},
      {"--min-seconds", nullptr, "N", "--keep-short",
       Tr(QT_TRANSLATE_NOOP("RecordOptions",
                            "delete a finished track holding less than N seconds of audio (%1 to %2)"),
          {N(S::kMinNotSaveTimeS), N(S::kMaxNotSaveTimeS)}),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         const std::optional<long> nValue = WholeNumber(strValue, S::kMinNotSaveTimeS, S::kMaxNotSaveTimeS);
         if (!nValue)
           return RangeError(Tr(QT_TRANSLATE_NOOP("RecordOptions", "seconds")), S::kMinNotSaveTimeS,
                             S::kMaxNotSaveTimeS, strValue);
         options.nMinSeconds = static_cast<int32_t>(*nValue);
         return {};
       }},
      {"--keep-short", nullptr, nullptr, "--min-seconds",
       Tr(QT_TRANSLATE_NOOP("RecordOptions", "keep every track, however short")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bKeepShort = true;
         return {};
       }},
      {"--no-tags", nullptr, nullptr, nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions",
                            "write no tag into the tracks (ID3 in MP3, Vorbis comments in FLAC and Opus)")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bNoTags = true;
         return {};
       }},
      {"--no-track-split", nullptr, nullptr, nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions",
                            "do not start a new track when the media player reports the next one")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bNoTrackSplit = true;
         return {};
       }},
      {"--name", nullptr, "PATTERN", nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions",
                            "name the tracks from what the media player reports, e.g. '%artist% - "
                            "%title%' (also %album% and %track%); a track whose details are not "
                            "known, or an empty PATTERN, is named by time")),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         options.strNamePattern = strValue;
         return {};
       }},
      {"--app", nullptr, "NAME", "--except",
       Tr(QT_TRANSLATE_NOOP(
           "RecordOptions",
           "record only the program NAME (repeat for more), as --list-apps names it (its binary, or its "
           "binary, "
           "'/' and its application name, which tells apart programs of one binary such as electron): its "
           "playing streams and "
           "every new one are moved to the virtual device and heard through the monitoring; the default "
           "output "
           "and all other programs are left alone. A program that is not running yet is waited for")),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         // --app and --except exclude each other through szExcludes, so at most one of the two
         // lists is filled.
         return AddProgram(options.apps, strValue);
       }},
      {"--except", nullptr, "NAME", "--app",
       Tr(QT_TRANSLATE_NOOP("RecordOptions",
                            "record everything but the program NAME (repeat for more): its streams "
                            "play on your own output and are not recorded")),
       [](RecordOptions& options, const std::string& strValue) -> std::string {
         return AddProgram(options.exceptApps, strValue);
       }},
      {"--list-apps", nullptr, nullptr, nullptr,
       Tr(QT_TRANSLATE_NOOP(
           "RecordOptions",
           "list the programs playing now, one per line: the NAME to give --app or --except (what a terminal "
           "would act on written as \\xNN or \\uNNNN, a backslash as \\\\, all of which --app takes back), a "
           "tab, and what the sound server calls the program; then exit")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bListApps = true;
         return {};
       }},
      {"--no-monitor", nullptr, nullptr, nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions",
                            "leave the default output and the monitoring pipe alone and record "
                            "only what is sent to the virtual device (e.g. paplay "
                            "--device=brindlecast_recorder)")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bNoMonitor = true;
         return {};
       }},
      {"--quiet", "-q", nullptr, nullptr, Tr(QT_TRANSLATE_NOOP("RecordOptions", "print nothing but errors")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bQuiet = true;
         return {};
       }},
      {"--version", nullptr, nullptr, nullptr,
       Tr(QT_TRANSLATE_NOOP("RecordOptions", "print the version and exit")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bVersion = true;
         return {};
       }},
      {"--help", "-h", nullptr, nullptr, Tr(QT_TRANSLATE_NOOP("RecordOptions", "show this help and exit")),
       [](RecordOptions& options, const std::string&) -> std::string {
         options.bHelp = true;
         return {};
       }},
  };
  return rows;
}

// Appends strText to strOut as lines of at most kHelpWidth columns, the later ones indented. Columns
// are counted in characters (a translated text is UTF-8); a text without spaces (Japanese, Chinese)
// is broken where its line is full.
void AppendWrapped(std::string& strOut, const std::string& strText, size_t nColumn)
{
  // In UTF-32 each code point is one element, so an index counts characters rather than UTF-8
  // bytes.
  const std::u32string text = QString::fromStdString(strText).toStdU32String();
  size_t nPos = 0;
  while (nPos < text.size()) {
    size_t nEnd = text.size();
    // A line is broken only when the rest of the text does not fit from nColumn up to kHelpWidth.
    if (nColumn + (nEnd - nPos) > kHelpWidth) {
      // nLimit is the first character that no longer fits. Example: nColumn 24 and nPos 0 give
      // nLimit 76, and the search looks for the last space at or before 76.
      const size_t nLimit = nPos + (kHelpWidth - nColumn);
      // The break goes at the last space after nPos. Without one, the line is cut at nLimit when
      // that character is U+2E80 or above, the start of the CJK blocks. Otherwise the whole rest
      // stays on one line, longer than kHelpWidth.
      const size_t nSpace = text.rfind(U' ', nLimit);
      nEnd = nSpace != std::u32string::npos && nSpace > nPos ? nSpace
             : text[nLimit] >= 0x2E80                        ? nLimit
                                                             : nEnd;
    }
    strOut += QString::fromStdU32String(text.substr(nPos, nEnd - nPos)).toStdString();
    strOut += '\n';
    // The space at which the line broke is skipped, so the next line does not start with it.
    nPos = nEnd < text.size() && text[nEnd] == U' ' ? nEnd + 1 : nEnd;
    // Only further text is indented, so the last line ends with its newline and nothing after it.
    if (nPos < text.size()) {
      strOut.append(kHelpIndent, ' ');
      nColumn = kHelpIndent;
    }
  }
}

// What is wrong with the --bitrate value for the format given (MP3 without --format); empty when it
// is taken. An MP3 value becomes its list item.
std::string CheckBitRate(RecordOptions& options)
{
  using S = RecorderSettings;
  // The caller calls this only when strBitRate is set.
  const std::string strValue = *options.strBitRate;
  // Without --format the value is checked as an MP3 rate, whatever format the settings hold.
  const int32_t nFormat = options.nFormat.value_or(S::kFormatMp3);
  if (nFormat == S::kFormatFlac)
    return Tr(QT_TRANSLATE_NOOP("RecordOptions", "does not apply to FLAC (lossless)"));
  if (nFormat == S::kFormatOpus) {
    // "160" or "160kbps", as for MP3.
    const std::string strDigits = strValue.substr(0, strValue.find_first_not_of("0123456789"));
    const std::string strRest = strValue.substr(strDigits.size());
    const bool bUnit = strRest.empty() || ChooseItem(std::array<const char*, 1>{"kbps"}, strRest).has_value();
    const std::optional<long> nValue =
        bUnit ? WholeNumber(strDigits, S::kMinOpusBitRateKbps, S::kMaxOpusBitRateKbps) : std::nullopt;
    if (!nValue)
      return Tr(QT_TRANSLATE_NOOP("RecordOptions", "for Opus %1"),
                {Q(RangeError("kbit/s", S::kMinOpusBitRateKbps, S::kMaxOpusBitRateKbps, strValue))});
    // Stored in the "NNNkbps" form, so ApplyTo reads it with RateNumber in the same way as an MP3
    // item.
    options.strBitRate = std::to_string(*nValue) + "kbps";
    return {};
  }
  // Replaced by the list's own spelling, or by nullopt, which is reported just below.
  options.strBitRate = ChooseItem(S::kBitRateItems, strValue);
  if (!options.strBitRate)
    return Tr(QT_TRANSLATE_NOOP("RecordOptions", "wants one of %1 (kbit/s), not '%2'"),
              {Q(ItemNumbers(S::kBitRateItems)), Q(strValue)});
  return {};
}

} // namespace

bool RecordOptions::ChangesSettings() const
{
  // bListApps counts here as well, while nSeconds, bQuiet, bNoMonitor, bHelp and bVersion do not.
  return nFormat || strOutputFolder || strBitRate || strSampleRate || nFlacLevel || nSplitSilenceMs ||
         bNoSplit || nMinSeconds || bKeepShort || bNoTags || bNoTrackSplit || strNamePattern || !apps.empty() ||
         !exceptApps.empty() || bListApps;
}

void RecordOptions::ApplyTo(RecorderSettings& settings) const
{
  // Format is written before the bit rate, so the branch below sees this run's format.
  if (strOutputFolder)
    settings.SetSavedFold(*strOutputFolder);
  if (nFormat)
    settings.Format = *nFormat;
  // Without --format, a value checked as an MP3 item still reaches Opus settings here as its
  // number, clamped to the Opus bounds. Example: "320kbps" becomes clamp(320, kMinOpusBitRateKbps,
  // kMaxOpusBitRateKbps). For FLAC the bit rate is ignored.
  if (strBitRate && settings.Format == RecorderSettings::kFormatOpus)
    settings.OpusBitRateKbps = std::clamp(RateNumber(*strBitRate), RecorderSettings::kMinOpusBitRateKbps,
                                          RecorderSettings::kMaxOpusBitRateKbps);
  else if (strBitRate && settings.Format == RecorderSettings::kFormatMp3)
    settings.SetBitRateStr(*strBitRate);
  if (strSampleRate)
    settings.SetSampleRateStr(*strSampleRate);
  if (nFlacLevel)
    settings.FlacLevel = *nFlacLevel;
  // Giving a silence time also turns splitting on. --no-split cannot come with it, and it clears
  // only the flag, keeping the stored AutoSplitTime.
  if (nSplitSilenceMs) {
    settings.AutoSplitTime = *nSplitSilenceMs;
    settings.IsAutoSplitTime = 1;
  }
  if (bNoSplit)
    settings.IsAutoSplitTime = 0;
  // Same pattern: --min-seconds turns discarding on, and --keep-short only clears the flag.
  if (nMinSeconds) {
    settings.NotSaveTime = *nMinSeconds;
    settings.IsAutoNoSave = 1;
  }
  if (bKeepShort)
    settings.IsAutoNoSave = 0;
  if (bNoTags)
    settings.IsWriteTags = 0;
  if (bNoTrackSplit)
    settings.IsSplitOnTrackChange = 0;
  if (strNamePattern)
    settings.SetTrackNamePattern(*strNamePattern);
  // Because of szExcludes, only one list is filled: --app picks kSourceOnly, --except picks
  // kSourceExcept.
  if (!apps.empty() || !exceptApps.empty()) {
    settings.RecordSource = apps.empty() ? RecorderSettings::kSourceExcept : RecorderSettings::kSourceOnly;
    settings.SetRecordPrograms(apps.empty() ? exceptApps : apps);
  }
}

std::optional<RecordOptions> ParseRecordOptions(int argc, const char* const* argv, std::string* pError)
{
  RecordOptions options;
  // Holds canonical names (row->szName), so "-q" and "--quiet" count as the same option in
  // contradiction checks.
  std::set<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string strArg = argv[i];
    // "--name=value" or "--name value"; a switch takes no value.
    const size_t nEquals = strArg.rfind("--", 0) == 0 ? strArg.find('=') : std::string::npos;
    const std::string strName = strArg.substr(0, nEquals);
    const auto& rows = OptionTable();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const OptionRow& r) {
      return strName == r.szName || (r.szAlias && strName == r.szAlias);
    });
    // An argument starting with '-' is an unknown option. Anything else is unexpected, because the
    // recorder takes no plain arguments.
    if (row == rows.end()) {
      *pError = strArg.rfind('-', 0) == 0
                    ? Tr(QT_TRANSLATE_NOOP("RecordOptions", "unknown option '%1'"), {Q(strArg)})
                    : Tr(QT_TRANSLATE_NOOP("RecordOptions", "unexpected argument '%1'"), {Q(strArg)});
      return std::nullopt;
    }
    std::string strValue;
    if (!row->szValue) {
      // A switch written as "--quiet=1" is refused, not silently taken.
      if (nEquals != std::string::npos) {
        *pError = Tr(QT_TRANSLATE_NOOP("RecordOptions", "%1 takes no value"), {QLatin1String(row->szName)});
        return std::nullopt;
      }
    } else if (nEquals != std::string::npos) {
      strValue = strArg.substr(nEquals + 1);
    } else if (i + 1 < argc) {
      // The next argument is consumed whatever it looks like, so "--output --quiet" takes
      // "--quiet" as the folder.
      strValue = argv[++i];
    } else {
      *pError = Tr(QT_TRANSLATE_NOOP("RecordOptions", "%1 needs a value (%2)"),
                   {QLatin1String(row->szName), QLatin1String(row->szValue)});
      return std::nullopt;
    }
    // The problem text follows the option's name, e.g. "--seconds wants a whole number of seconds
    // from 1 to 315360000, not 'x'".
    if (const std::string strProblem = row->pTake(options, strValue); !strProblem.empty()) {
      *pError = std::string(row->szName) + " " + strProblem;
      return std::nullopt;
    }
    // A repeated option takes its value again, so the last one wins, or its name is appended for
    // --app and --except. A contradiction is checked only against the row's szExcludes. Example:
    // "--no-split --split-silence 500" fails at the second option, because --no-split is already
    // in given.
    given.insert(row->szName);
    if (row->szExcludes && given.count(row->szExcludes) != 0) {
      *pError = Tr(QT_TRANSLATE_NOOP("RecordOptions", "%1 and %2 contradict each other"),
                   {QLatin1String(row->szExcludes), QLatin1String(row->szName)});
      return std::nullopt;
    }
  }
  // Run after the loop, so --format counts wherever it appears on the line.
  if (options.strBitRate) {
    if (const std::string strProblem = CheckBitRate(options); !strProblem.empty()) {
      *pError = "--bitrate " + strProblem;
      return std::nullopt;
    }
  }
  // Refused only when --format names another format. Without --format the rate reaches the
  // settings through ApplyTo, whatever their format.
  if (options.strSampleRate && options.nFormat && *options.nFormat != RecorderSettings::kFormatMp3) {
    *pError = Tr(QT_TRANSLATE_NOOP(
        "RecordOptions",
        "--rate applies to MP3 only (FLAC keeps the input's sample rate, Opus is always 48000 Hz)"));
    return std::nullopt;
  }
  if (options.nFlacLevel && options.nFormat && *options.nFormat != RecorderSettings::kFormatFlac) {
    *pError = Tr(QT_TRANSLATE_NOOP("RecordOptions", "--flac-level applies to FLAC only"));
    return std::nullopt;
  }
  return options;
}

std::string RecordOptionsHelp()
{
  std::string strHelp = Tr(QT_TRANSLATE_NOOP(
      "RecordOptions",
      "Usage: calderwave-record [OPTION]...\n"
      "\n"
      "Records whatever the computer plays into MP3, FLAC or Opus files, one per track, named by the\n"
      "local time each track began. Sound reaches it through the virtual device \"Brindlecast Recorder\", "
      "which is created\n"
      "on the sound server if it is missing and made the default output while the recorder runs; a\n"
      "monitoring pipe keeps the sound audible on your own output device, which is the default again\n"
      "when the recorder ends. With --no-monitor neither happens: only what programs send to the virtual\n"
      "device is recorded.\n"
      "\n"
      "The output folder, format, bit rate, sample rate and track rules are those of Calderwave's\n"
      "settings (~/.config/Calderwave/Settings.conf). The options below change them for this run only;\n"
      "a run with any of them saves no settings. What is recorded (everything, only some programs or all\n"
      "but some) is the settings' choice too, unless --app or --except is given.\n"
      "\n"
      "Recording ends on Ctrl-C, SIGTERM or SIGHUP, or after --seconds; the last track is finished.\n"
      "On a terminal a status line shows the elapsed time and the level; otherwise the output is one\n"
      "plain line per track event. Errors go to standard error.\n"
      "\n"
      "Options:\n"));
  for (const OptionRow& row : OptionTable()) {
    // Builds the left column, e.g. "  -h, --help" or "  --split-silence MS".
    std::string strLeft = "  ";
    if (row.szAlias)
      strLeft += std::string(row.szAlias) + ", ";
    strLeft += row.szName;
    if (row.szValue)
      strLeft += std::string(" ") + row.szValue;
    // Padded to kHelpIndent, or one space past a longer column. "  --split-silence MS" has 20
    // characters and is padded to 24.
    strLeft.resize(std::max(strLeft.size() + 1, kHelpIndent), ' ');
    strHelp += strLeft;
    // The real column is passed, so the first help line is wrapped for the space the left column
    // uses.
    AppendWrapped(strHelp, row.strHelp, strLeft.size());
  }
  strHelp += Tr(QT_TRANSLATE_NOOP("RecordOptions", "\nExit status:\n"));
  // Built from the constants in RecordOptions.h, so the numbers shown always match the statuses
  // the program returns.
  strHelp +=
      "  " + std::to_string(kExitRecorded) + "  " +
      Tr(QT_TRANSLATE_NOOP("RecordOptions",
                           "the recording ended normally (a signal, or the time given with --seconds)\n"));
  strHelp += "  " + std::to_string(kExitFailed) + "  " +
             Tr(QT_TRANSLATE_NOOP(
                 "RecordOptions",
                 "the recording failed, or the virtual device has no input (no sound server answers)\n"));
  strHelp += "  " + std::to_string(kExitBadUsage) + "  " +
             Tr(QT_TRANSLATE_NOOP(
                 "RecordOptions",
                 "the command line was not understood, a value is out of range, or the output folder\n"
                 "     cannot be written\n"));
  strHelp += "  " + std::to_string(kExitAlreadyRunning) + "  " +
             Tr(QT_TRANSLATE_NOOP(
                 "RecordOptions",
                 "Calderwave (the window or another recorder) is already running in this user session;\n"
                 "     nothing was changed\n"));
  return strHelp;
}

std::string RecordFormatLine(const RecorderSettings& settings)
{
  // FlacLevel and OpusBitRateKbps are read with load(), the way their type requires.
  if (settings.Format == RecorderSettings::kFormatFlac)
    return Tr(QT_TRANSLATE_NOOP(
                  "RecordOptions",
                  "Format: FLAC, lossless, 16-bit stereo at the input's sample rate, compression level %1"),
              {N(settings.FlacLevel.load())});
  if (settings.Format == RecorderSettings::kFormatOpus)
    return Tr(QT_TRANSLATE_NOOP("RecordOptions", "Format: Opus, %1 kbit/s, 48000 Hz, stereo"),
              {N(settings.OpusBitRateKbps.load())});
  const int32_t nKbps = RateNumber(settings.BitRateStr());
  const int32_t nHz = RateNumber(settings.SampleRateStr());
  // A sample rate text that gives no positive number is described as chosen by the encoder.
  if (nHz <= 0)
    return Tr(QT_TRANSLATE_NOOP("RecordOptions",
                                "Format: MP3, %1 kbit/s, the sample rate the encoder chooses, joint stereo"),
              {N(nKbps)});
  // The MP3 output rate and the bit rate for that rate can both differ from the settings' values
  // (the --rate help says 96000 becomes 48000), and the line shows what the tracks will actually
  // get.
  const int32_t nOutHz = Mp3OutSampleRate(nHz);
  const int32_t nOutKbps = Mp3BitRate(nKbps, nOutHz);
  std::string strLine = Tr(QT_TRANSLATE_NOOP("RecordOptions", "Format: MP3, %1 kbit/s, %2 Hz, joint stereo"),
                           {N(nOutKbps), N(nOutHz)});
  // A change of rate takes precedence. When both the rate and the bit rate change, only the rate's
  // note is added.
  if (nOutHz != nHz)
    strLine += Tr(QT_TRANSLATE_NOOP("RecordOptions", " (%1 Hz chosen: MP3 has no such rate)"), {N(nHz)});
  else if (nOutKbps != nKbps)
    strLine +=
        Tr(QT_TRANSLATE_NOOP("RecordOptions", " (%1 kbit/s chosen: MP3 has no such bit rate at %2 Hz)"),
           {N(nKbps), N(nOutHz)});
  return strLine;
}

std::string RecordSourceLine(int32_t nSource, const std::vector<std::string>& programs)
{
  // Any other source means everything is recorded, and the empty text tells the caller to print no
  // line.
  if (nSource != RecorderSettings::kSourceOnly && nSource != RecorderSettings::kSourceExcept)
    return {};
  std::string strList;
  // The names are joined exactly as given, with no escaping applied here.
  for (size_t i = 0; i < programs.size(); ++i)
    strList += (i > 0 ? Tr(QT_TRANSLATE_NOOP("RecordOptions", ", ")) : std::string()) + programs[i];
  // An Only or Except source with an empty list still gets a line, with a placeholder text in
  // place of the names.
  if (programs.empty())
    strList = Tr(QT_TRANSLATE_NOOP("RecordOptions", "(no program chosen)"));
  return nSource == RecorderSettings::kSourceOnly
             ? Tr(QT_TRANSLATE_NOOP("RecordOptions", "Recording only: %1"), {Q(strList)})
             : Tr(QT_TRANSLATE_NOOP("RecordOptions", "Recording everything except: %1"), {Q(strList)});
}
