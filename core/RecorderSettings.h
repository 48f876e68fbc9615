#pragma once

// The program's persistent settings.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// The program's persistent settings: process-wide values loaded at start and saved at exit.
// The numbers are atomics and the strings sit behind a mutex, because the capture thread reads
// them while the window and the options dialog change them.
class RecorderSettings {
public:
  static constexpr const char* kDefaultBitRateStr = "128kbps";
  static constexpr const char* kDefaultSampleRateStr = "44100Hz";
  static constexpr int32_t kDefaultIsCheckUpdate = 1;
  static constexpr int32_t kDefaultIsAutoNoSave = 1;
  static constexpr int32_t kDefaultIsAutoSplitTime = 1;
  static constexpr int32_t kDefaultAutoSplitTime = 300;
  static constexpr int32_t kDefaultNotSaveTime = 5;
  static constexpr int32_t kDefaultIsWriteTags = 1;
  static constexpr int32_t kDefaultIsSplitOnTrackChange = 1;
  static constexpr int32_t kDefaultIsNotifyTrackDone = 0;
  // The track format (key "Format": "mp3", "flac" or "opus"), FLAC's compression level and Opus's
  // bit rate. MP3 keeps BitRateStr and SampleRateStr; FLAC records the input's rate, Opus 48 kHz.
  static constexpr int32_t kFormatMp3 = 0;
  static constexpr int32_t kFormatFlac = 1;
  static constexpr int32_t kFormatOpus = 2;
  static constexpr int32_t kDefaultFormat = kFormatMp3;
  static constexpr int32_t kDefaultFlacLevel = 5;
  static constexpr int32_t kMinFlacLevel = 0;
  static constexpr int32_t kMaxFlacLevel = 8;
  static constexpr int32_t kDefaultOpusBitRateKbps = 160;
  static constexpr int32_t kMinOpusBitRateKbps = 32;
  static constexpr int32_t kMaxOpusBitRateKbps = 256;
  // What is recorded (key "RecordSource": "all", "only" or "except"): everything that plays, only
  // the programs of RecordPrograms, or everything but them. A program is named as the sound server
  // names its process (its binary, else its application name).
  static constexpr int32_t kSourceAll = 0;
  static constexpr int32_t kSourceOnly = 1;
  static constexpr int32_t kSourceExcept = 2;
  static constexpr int32_t kDefaultRecordSource = kSourceAll;
  // At most this many programs are kept, each name at most kMaxProgramNameBytes bytes.
  static constexpr size_t kMaxRecordPrograms = 64;
  static constexpr size_t kMaxProgramNameBytes = 255;

  // The values a user may choose, in the options dialog and on the headless recorder's command line:
  // the rate texts in list order, and the bounds of the silence length (ms) and minimum track length (s).
  static constexpr std::array<const char*, 11> kBitRateItems = {"16kbps",  "32kbps",  "40kbps",  "48kbps",
                                                                "64kbps",  "96kbps",  "128kbps", "160kbps",
                                                                "192kbps", "256kbps", "320kbps"};
  static constexpr std::array<const char*, 5> kSampleRateItems = {"22050Hz", "32000Hz", "44100Hz", "48000Hz",
                                                                  "96000Hz"};
  static constexpr int32_t kMinAutoSplitTimeMs = 1;
  static constexpr int32_t kMaxAutoSplitTimeMs = 100000;
  static constexpr int32_t kMinNotSaveTimeS = 5;
  static constexpr int32_t kMaxNotSaveTimeS = 3600;

  // MP3 bit rate as listed in the options dialog, e.g. "128kbps" (UTF-8).
  std::string BitRateStr() const;
  void SetBitRateStr(std::string str);
  // MP3 output sample rate as listed in the options dialog, e.g. "44100Hz" (UTF-8).
  std::string SampleRateStr() const;
  void SetSampleRateStr(std::string str);
  // Output folder text (UTF-8); empty means the default folder.
  std::string SavedFold() const;
  void SetSavedFold(std::string str);
  // How tracks are named from the player's details, e.g. "%artist% - %title%" (UTF-8); empty means
  // by the time the track began.
  std::string TrackNamePattern() const;
  void SetTrackNamePattern(std::string str);
  // The programs RecordSource speaks of (UTF-8 names; key "RecordPrograms"), without empty names
  // or repeats, in the order chosen.
  std::vector<std::string> RecordPrograms() const;
  void SetRecordPrograms(std::vector<std::string> programs);

  std::atomic<int32_t> IsCheckUpdate{0};
  std::atomic<int32_t> IsAutoNoSave{0};
  std::atomic<int32_t> IsAutoSplitTime{0};
  std::atomic<int32_t> AutoSplitTime{0};
  std::atomic<int32_t> NotSaveTime{0};
  // 1: each kept track gets an ID3v2.4 tag when it closes (0 or 1).
  std::atomic<int32_t> IsWriteTags{0};
  // 1: a track change reported by the player splits the recording (0 or 1).
  std::atomic<int32_t> IsSplitOnTrackChange{0};
  // 1: the window tells the desktop (a notification) of each track it keeps (0 or 1).
  std::atomic<int32_t> IsNotifyTrackDone{0};
  // kFormatMp3, kFormatFlac or kFormatOpus.
  std::atomic<int32_t> Format{0};
  // FLAC compression level, kMinFlacLevel to kMaxFlacLevel.
  std::atomic<int32_t> FlacLevel{0};
  // Opus bit rate in kbit/s, kMinOpusBitRateKbps to kMaxOpusBitRateKbps.
  std::atomic<int32_t> OpusBitRateKbps{0};
  // kSourceAll, kSourceOnly or kSourceExcept.
  std::atomic<int32_t> RecordSource{0};

  // Sets every value to its default.
  void ResetToDefaults();

private:
  mutable std::mutex m_mutex;
  std::string m_strBitRate;
  std::string m_strSampleRate;
  std::string m_strSavedFold;
  std::string m_strTrackNamePattern;
  std::vector<std::string> m_recordPrograms;
};

// The process-wide settings (empty strings and zeros until LoadSettings runs).
RecorderSettings& Settings();

// Path of the settings file: the user's config folder + "/Calderwave/Settings.conf".
std::string SettingsFilePath();

// Reads the values; each value that is missing or unreadable gets its default. Only a regular file
// of at most 64 KiB is read, opened without following a link and without waiting (a link, a FIFO or
// a device at the path reads as no file). The switches IsWriteTags, IsSplitOnTrackChange and IsNotifyTrackDone read
// as 1 for any number other than 0.
// A number that is not a valid 32-bit decimal reads as missing; a present empty string stays empty.
// Then every value is brought into what the options dialog allows: flags become 0 or 1, AutoSplitTime
// and NotSaveTime are clamped to their ranges, and a rate text becomes the offered item nearest to its
// number (its default when it has no number; an empty SampleRateStr stays empty and lets the encoder
// choose the rate).
void LoadSettings(RecorderSettings& settings, const std::string& strPath);
void LoadSettings();

// Writes the values, creating the file and its folder. The file is replaced atomically (a new file
// renamed over the path itself), so a program killed while saving leaves the old file or the new
// one, never a torn one, and whatever stood at the path (a link to elsewhere too) is replaced, never
// written through.
// Returns false when the file could not be written.
bool SaveSettings(const RecorderSettings& settings, const std::string& strPath);
bool SaveSettings();

// The name of a format as the settings file and the command line spell it ("mp3", "flac", "opus"),
// and the format a name stands for (case-insensitive; -1 for any other text).
const char* FormatName(int32_t nFormat);
int32_t FormatFromName(const std::string& strName);

// The same for the record source ("all", "only", "except").
const char* RecordSourceName(int32_t nSource);
int32_t RecordSourceFromName(const std::string& strName);

// The number a rate text stands for: optional leading white space, an optional sign and the decimal
// digits that follow ("128kbps" gives 128, "44100Hz" 44100, "kbps" 0). Saturates at the int32 range.
int32_t RateNumber(const std::string& str);
