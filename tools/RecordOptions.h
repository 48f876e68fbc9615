#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RecorderSettings;

// The headless recorder's exit statuses (listed by --help and the manual page).
constexpr int kExitRecorded = 0;       // the recording ended normally (a signal, --seconds)
constexpr int kExitFailed = 1;         // the recording failed, or the virtual device has no input
constexpr int kExitBadUsage = 2;       // the command line was not understood, or a value is not usable
constexpr int kExitAlreadyRunning = 3; // Calderwave already runs in this user session; nothing changed

// What the headless recorder's command line asks for. The options that stand for a setting apply
// to this run only: ApplyTo overrides the loaded settings in memory, and a run with any of them
// saves no settings.
//
// The options themselves are one table in RecordOptions.cpp (name, value, help text, what it
// sets); a new option is a new field here and a new row there.
struct RecordOptions {
  bool bHelp = false;
  bool bVersion = false;
  bool bQuiet = false;     // only errors are printed
  bool bNoMonitor = false; // the default output and the monitoring pipe are left alone
  long nSeconds = 0;       // 0: until a signal

  std::optional<std::string> strOutputFolder; // absolute
  std::optional<int32_t> nFormat;             // RecorderSettings::kFormatMp3, kFormatFlac or kFormatOpus
  // The bit rate of the run's format (--format, else the settings'): for MP3 an item of
  // RecorderSettings::kBitRateItems; for Opus its number, kept within Opus's bounds.
  std::optional<std::string> strBitRate;
  std::optional<std::string> strSampleRate; // an item of RecorderSettings::kSampleRateItems
  std::optional<int32_t> nFlacLevel;        // FLAC compression level, kMinFlacLevel to kMaxFlacLevel
  std::optional<int32_t> nSplitSilenceMs;   // splitting on, after this much silence
  bool bNoSplit = false;
  std::optional<int32_t> nMinSeconds; // discarding on, below this many seconds
  bool bKeepShort = false;
  bool bNoTags = false;                      // tracks get no ID3 tag
  bool bNoTrackSplit = false;                // the player's track changes split nothing
  std::optional<std::string> strNamePattern; // TrackNamePattern; empty: names by time
  // What is recorded for this run: only these programs (--app), or all but these (--except); never
  // both. Names as the sound server gives them (see --list-apps).
  std::vector<std::string> apps;
  std::vector<std::string> exceptApps;
  bool bListApps = false; // print the programs playing now and exit

  // True when an option stands for a setting.
  bool ChangesSettings() const;
  // Writes the options that stand for settings into settings; the others stay as loaded.
  void ApplyTo(RecorderSettings& settings) const;
};

// Reads argv[1] .. argv[argc - 1]. Returns nothing, with *pError set to a one-line message without
// the program's name, when an option is unknown, lacks its value or has a value out of range, or
// when two options contradict each other.
std::optional<RecordOptions> ParseRecordOptions(int argc, const char* const* argv, std::string* pError);

// The --help text: usage, what the recorder does, every option of the table and the exit statuses.
std::string RecordOptionsHelp();

// The line that says what the tracks get: "Format: MP3, 160 kbit/s, 22050 Hz, joint stereo", with the
// reason when MP3 cannot carry the chosen pair ("(320 kbit/s chosen: MP3 has at most 160 kbit/s at
// 22050 Hz)"); an empty sample rate is the encoder's to choose. "Format: FLAC, lossless, 16-bit stereo
// at the input's sample rate, compression level 5"; "Format: Opus, 160 kbit/s, 48000 Hz, stereo".
std::string RecordFormatLine(const RecorderSettings& settings);

// The line that says what is recorded when it is not everything: "Recording only: firefox, mpv" or
// "Recording everything except: zoom"; empty for everything. The names as given (untrusted: the
// console escapes them).
std::string RecordSourceLine(int32_t nSource, const std::vector<std::string>& programs);
