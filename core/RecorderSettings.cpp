// The settings store: the values, their defaults, and the settings file.
#include "RecorderSettings.h"

#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace {

// Every key is "Settings/<name>", the [Settings] section of the INI file.
const QString kGroup = QStringLiteral("Settings");

QString Key(const char* szName)
{
  return kGroup + QLatin1Char('/') + QLatin1String(szName);
}

// Far more than the values ever take; a larger file is not a settings file of ours.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

// A missing value or one that is not a whole 32-bit decimal counts as missing.
int32_t ReadNumber(const QSettings& store, const char* szName, int32_t nDefault)
{
  const QVariant value = store.value(Key(szName));
  if (!value.isValid())
    return nDefault;
  bool bOk = false;
  // Surrounding whitespace is trimmed, so " 300 " reads as 300, while "12abc" or a number beyond
  // int fails the conversion and gives the default.
  const int nValue = value.toString().trimmed().toInt(&bOk, 10);
  return bOk ? static_cast<int32_t>(nValue) : nDefault;
}

// An on/off number: missing or unreadable gives the default, any number but 0 reads as 1.
int32_t ReadSwitch(const QSettings& store, const char* szName, int32_t nDefault)
{
  // Stored 5 reads as 1; "yes" is unreadable, so the default is used, normalized the same way.
  return ReadNumber(store, szName, nDefault) != 0 ? 1 : 0;
}

// A missing value gives the default; a present empty value stays empty.
std::string ReadString(const QSettings& store, const char* szName, const char* szDefault)
{
  const QVariant value = store.value(Key(szName));
  if (!value.isValid())
    return szDefault;
  return value.toString().toStdString();
}

// The offered item whose number is nearest to the number of strText; szDefault when the text has no
// positive number.
template <size_t N>
std::string NearestRateItem(const std::string& strText, const std::array<const char*, N>& items,
                            const char* szDefault)
{
  // For example, with items numbered 128 and 192, the text "190" gives the 192 item. On a tie the
  // earlier item stays, because only a strictly smaller distance replaces szBest.
  const int32_t nValue = RateNumber(strText);
  if (nValue <= 0)
    return szDefault;
  const char* szBest = items[0];
  for (const char* szItem : items) {
    // The differences are taken in 64 bits, because RateNumber may return a value at either int32
    // limit.
    if (std::llabs(static_cast<int64_t>(RateNumber(szItem)) - nValue) <
        std::llabs(static_cast<int64_t>(RateNumber(szBest)) - nValue))
      szBest = szItem;
  }
  return szBest;
}

int32_t Flag(int32_t nValue)
{
  return nValue != 0 ? 1 : 0;
}

// Brings every value into what the options dialog allows.
void BringIntoRange(RecorderSettings& settings)
{
  settings.SetBitRateStr(NearestRateItem(settings.BitRateStr(), RecorderSettings::kBitRateItems,
                                         RecorderSettings::kDefaultBitRateStr));
  // An empty sample rate stays empty instead of being matched to an item.
  const std::string strSampleRate = settings.SampleRateStr();
  if (!strSampleRate.empty())
    settings.SetSampleRateStr(NearestRateItem(strSampleRate, RecorderSettings::kSampleRateItems,
                                              RecorderSettings::kDefaultSampleRateStr));
  // Switches stored as any nonzero number become 1.
  settings.IsCheckUpdate = Flag(settings.IsCheckUpdate);
  settings.IsAutoNoSave = Flag(settings.IsAutoNoSave);
  settings.IsAutoSplitTime = Flag(settings.IsAutoSplitTime);
  settings.AutoSplitTime = std::clamp(settings.AutoSplitTime.load(), RecorderSettings::kMinAutoSplitTimeMs,
                                      RecorderSettings::kMaxAutoSplitTimeMs);
  settings.NotSaveTime = std::clamp(settings.NotSaveTime.load(), RecorderSettings::kMinNotSaveTimeS,
                                    RecorderSettings::kMaxNotSaveTimeS);
  // A format outside kFormatMp3..kFormatOpus falls back to the default.
  if (settings.Format < RecorderSettings::kFormatMp3 || settings.Format > RecorderSettings::kFormatOpus)
    settings.Format = RecorderSettings::kDefaultFormat;
  settings.FlacLevel =
      std::clamp(settings.FlacLevel.load(), RecorderSettings::kMinFlacLevel, RecorderSettings::kMaxFlacLevel);
  settings.OpusBitRateKbps =
      std::clamp(settings.OpusBitRateKbps.load(), RecorderSettings::kMinOpusBitRateKbps,
                 RecorderSettings::kMaxOpusBitRateKbps);
  if (settings.RecordSource < RecorderSettings::kSourceAll || settings.RecordSource > RecorderSettings::kSourceExcept)
    settings.RecordSource = RecorderSettings::kDefaultRecordSource;
}

} // namespace

// The strings are guarded by m_mutex; the numeric fields are read with load() and need no lock.
std::string RecorderSettings::BitRateStr() const
{
  std::lock_guard lock(m_mutex);
  return m_strBitRate;
}

void RecorderSettings::SetBitRateStr(std::string str)
{
  std::lock_guard lock(m_mutex);
  m_strBitRate = std::move(str);
}

std::string RecorderSettings::SampleRateStr() const
{
  std::lock_guard lock(m_mutex);
  return m_strSampleRate;
}

void RecorderSettings::SetSampleRateStr(std::string str)
{
  std::lock_guard lock(m_mutex);
  m_strSampleRate = std::move(str);
}

std::string RecorderSettings::SavedFold() const
{
  std::lock_guard lock(m_mutex);
  return m_strSavedFold;
}

void RecorderSettings::SetSavedFold(std::string str)
{
  std::lock_guard lock(m_mutex);
  m_strSavedFold = std::move(str);
}

std::string RecorderSettings::TrackNamePattern() const
{
  std::lock_guard lock(m_mutex);
  return m_strTrackNamePattern;
}

void RecorderSettings::SetTrackNamePattern(std::string str)
{
  std::lock_guard lock(m_mutex);
  m_strTrackNamePattern = std::move(str);
}

// Each setter and store takes effect separately, so the folder and naming pattern end up as empty
// strings.
void RecorderSettings::ResetToDefaults()
{
  SetBitRateStr(kDefaultBitRateStr);
  SetSampleRateStr(kDefaultSampleRateStr);
  IsCheckUpdate = kDefaultIsCheckUpdate;
  IsAutoNoSave = kDefaultIsAutoNoSave;
  IsAutoSplitTime = kDefaultIsAutoSplitTime;
  AutoSplitTime = kDefaultAutoSplitTime;
  NotSaveTime = kDefaultNotSaveTime;
  IsWriteTags = kDefaultIsWriteTags;
  IsSplitOnTrackChange = kDefaultIsSplitOnTrackChange;
  IsNotifyTrackDone = kDefaultIsNotifyTrackDone;
  Format = kDefaultFormat;
  FlacLevel = kDefaultFlacLevel;
  OpusBitRateKbps = kDefaultOpusBitRateKbps;
  RecordSource = kDefaultRecordSource;
  SetRecordPrograms({});
  SetSavedFold(std::string());
  SetTrackNamePattern(std::string());
}

std::vector<std::string> RecorderSettings::RecordPrograms() const
{
  std::lock_guard lock(m_mutex);
  return m_recordPrograms;
}

void RecorderSettings::SetRecordPrograms(std::vector<std::string> programs)
{
  // Names are filtered before locking, so the lock covers only the swap. Example: {"a", "", "a",
  // "b"} keeps {"a", "b"}; empty names, overlong names and repeats are skipped, and the list stops
  // at kMaxRecordPrograms.
  std::vector<std::string> kept;
  for (std::string& strName : programs) {
    if (strName.empty() || strName.size() > kMaxProgramNameBytes ||
        std::find(kept.begin(), kept.end(), strName) != kept.end())
      continue;
    if (kept.size() == kMaxRecordPrograms)
      break;
    kept.push_back(std::move(strName));
  }
  std::lock_guard lock(m_mutex);
  m_recordPrograms = std::move(kept);
}

RecorderSettings& Settings()
{
  static RecorderSettings settings;
  return settings;
}

std::string SettingsFilePath()
{
  // GenericConfigLocation is the user's configuration directory, for example ~/.config on Linux.
  const QString strConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return (strConfig + QStringLiteral("/Calderwave/Settings.conf")).toStdString();
}

void LoadSettings(RecorderSettings& settings, const std::string& strPath)
{
  // The bytes read safely are handed to the INI reader through a private copy; without a usable
  // file every value gets its default.
  QTemporaryFile copy;
  // When the file is missing, too large or unreadable, the copy stays empty and every value below
  // reads its default.
  if (copy.open()) {
    if (const std::optional<std::string> bytes = ReadRegularFile(strPath, kMaxSettingsBytes))
      copy.write(bytes->data(), static_cast<qint64>(bytes->size()));
    copy.close();
  }
  const QSettings store(copy.fileName(), QSettings::IniFormat);
  settings.SetBitRateStr(ReadString(store, "BitRateStr", RecorderSettings::kDefaultBitRateStr));
  settings.SetSampleRateStr(ReadString(store, "SampleRateStr", RecorderSettings::kDefaultSampleRateStr));
  settings.IsCheckUpdate = ReadNumber(store, "IsCheckUpdate", RecorderSettings::kDefaultIsCheckUpdate);
  settings.IsAutoNoSave = ReadNumber(store, "IsAutoNoSave", RecorderSettings::kDefaultIsAutoNoSave);
  settings.IsAutoSplitTime = ReadNumber(store, "IsAutoSplitTime", RecorderSettings::kDefaultIsAutoSplitTime);
  settings.AutoSplitTime = ReadNumber(store, "AutoSplitTime", RecorderSettings::kDefaultAutoSplitTime);
  settings.NotSaveTime = ReadNumber(store, "NotSaveTime", RecorderSettings::kDefaultNotSaveTime);
  settings.SetSavedFold(ReadString(store, "SavedFold", ""));
  settings.IsWriteTags = ReadSwitch(store, "IsWriteTags", RecorderSettings::kDefaultIsWriteTags);
  settings.IsSplitOnTrackChange =
      ReadSwitch(store, "IsSplitOnTrackChange", RecorderSettings::kDefaultIsSplitOnTrackChange);
  settings.IsNotifyTrackDone = ReadSwitch(store, "IsNotifyTrackDone", RecorderSettings::kDefaultIsNotifyTrackDone);
  settings.SetTrackNamePattern(ReadString(store, "TrackNamePattern", ""));
  // An unknown format name reads as missing.
  const int32_t nFormat = FormatFromName(ReadString(store, "Format", "mp3"));
  settings.Format = nFormat < 0 ? RecorderSettings::kDefaultFormat : nFormat;
  settings.FlacLevel = ReadNumber(store, "FlacLevel", RecorderSettings::kDefaultFlacLevel);
  settings.OpusBitRateKbps = ReadNumber(store, "OpusBitRate", RecorderSettings::kDefaultOpusBitRateKbps);
  // A source name not among the known names gives -1 and so the default.
  const int32_t nSource = RecordSourceFromName(ReadString(store, "RecordSource", "all"));
  settings.RecordSource = nSource < 0 ? RecorderSettings::kDefaultRecordSource : nSource;
  std::vector<std::string> programs;
  // A missing key gives an empty list.
  for (const QString& strName : store.value(Key("RecordPrograms")).toStringList())
    programs.push_back(strName.toStdString());
  settings.SetRecordPrograms(std::move(programs));
  // Range checks come last, so numbers read from the file, which the readers above only parse, are
  // clamped or replaced before use.
  BringIntoRange(settings);
}

void LoadSettings()
{
  LoadSettings(Settings(), SettingsFilePath());
}

namespace {

// Every value into the INI file strFile.
bool WriteSettingsTo(const RecorderSettings& settings, const QString& strFile)
{
  // sync() flushes the values to the file; status() then reports any access or format error.
  QSettings store(strFile, QSettings::IniFormat);
  store.setValue(Key("BitRateStr"), QString::fromStdString(settings.BitRateStr()));
  store.setValue(Key("SampleRateStr"), QString::fromStdString(settings.SampleRateStr()));
  store.setValue(Key("IsCheckUpdate"), settings.IsCheckUpdate.load());
  store.setValue(Key("IsAutoNoSave"), settings.IsAutoNoSave.load());
  store.setValue(Key("IsAutoSplitTime"), settings.IsAutoSplitTime.load());
  store.setValue(Key("AutoSplitTime"), settings.AutoSplitTime.load());
  store.setValue(Key("NotSaveTime"), settings.NotSaveTime.load());
  store.setValue(Key("SavedFold"), QString::fromStdString(settings.SavedFold()));
  store.setValue(Key("IsWriteTags"), settings.IsWriteTags.load());
  store.setValue(Key("IsSplitOnTrackChange"), settings.IsSplitOnTrackChange.load());
  store.setValue(Key("IsNotifyTrackDone"), settings.IsNotifyTrackDone.load());
  store.setValue(Key("TrackNamePattern"), QString::fromStdString(settings.TrackNamePattern()));
  store.setValue(Key("Format"), QString::fromLatin1(FormatName(settings.Format.load())));
  store.setValue(Key("FlacLevel"), settings.FlacLevel.load());
  store.setValue(Key("OpusBitRate"), settings.OpusBitRateKbps.load());
  store.setValue(Key("RecordSource"), QString::fromLatin1(RecordSourceName(settings.RecordSource.load())));
  QStringList programs;
  for (const std::string& strName : settings.RecordPrograms())
    programs.push_back(QString::fromStdString(strName));
  store.setValue(Key("RecordPrograms"), programs);
  store.sync();
  return store.status() == QSettings::NoError;
}

} // namespace

bool SaveSettings(const RecorderSettings& settings, const std::string& strPath)
{
  const QString strFile = QString::fromStdString(strPath);
  // The configuration directory is created first, so a first save on a fresh system can write the
  // new file beside the path.
  QDir().mkpath(QFileInfo(strFile).absolutePath());
  // QSettings writes a new file beside it (its own save would write through a link at the path).
  return ReplaceFile(strPath, [&settings](const std::string& strNewFile) {
    return WriteSettingsTo(settings, QString::fromStdString(strNewFile));
  });
}

bool SaveSettings()
{
  return SaveSettings(Settings(), SettingsFilePath());
}

// Parses like atoi: leading whitespace, an optional sign, then digits up to the first non-digit.
// "192 kbps" gives 192, "abc" gives 0, and a value beyond int32 saturates, so "-2147483648"
// returns int32's minimum.
int32_t RateNumber(const std::string& str)
{
  size_t i = 0;
  while (i < str.size() && std::isspace(static_cast<unsigned char>(str[i])))
    ++i;
  bool bNegative = false;
  if (i < str.size() && (str[i] == '+' || str[i] == '-')) {
    bNegative = str[i] == '-';
    ++i;
  }
  int64_t nValue = 0;
  for (; i < str.size() && std::isdigit(static_cast<unsigned char>(str[i])); ++i) {
    nValue = nValue * 10 + (str[i] - '0');
    if (nValue > std::numeric_limits<int32_t>::max())
      return bNegative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(bNegative ? -nValue : nValue);
}

const char* FormatName(int32_t nFormat)
{
  // Any number that is not FLAC or Opus is named "mp3".
  switch (nFormat) {
  case RecorderSettings::kFormatFlac:
    return "flac";
  case RecorderSettings::kFormatOpus:
    return "opus";
  default:
    return "mp3";
  }
}

int32_t FormatFromName(const std::string& strName)
{
  // The comparison ignores case: "FLAC" and "Flac" both give kFormatFlac.
  std::string strLower;
  for (const char c : strName)
    strLower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const int32_t nFormat :
       {RecorderSettings::kFormatMp3, RecorderSettings::kFormatFlac, RecorderSettings::kFormatOpus})
    if (strLower == FormatName(nFormat))
      return nFormat;
  return -1;
}

const char* RecordSourceName(int32_t nSource)
{
  switch (nSource) {
  case RecorderSettings::kSourceOnly:
    return "only";
  case RecorderSettings::kSourceExcept:
    return "except";
  default:
    return "all";
  }
}

int32_t RecordSourceFromName(const std::string& strName)
{
  // Unlike FormatFromName, this match is exact, so "Only" gives -1.
  for (const int32_t nSource :
       {RecorderSettings::kSourceAll, RecorderSettings::kSourceOnly, RecorderSettings::kSourceExcept})
    if (strName == RecordSourceName(nSource))
      return nSource;
  return -1;
}
