// The recording session: the capture thread's poll, track splitting, encoding and track files.
#include "CRecordSession.h"

#include "IRecordObserver.h"
#include "RecorderSettings.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <system_error>

namespace {

// A track file that could not be created or written; ends the session like an encoder error.
class CTrackError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

std::string ErrnoText(int nError)
{
  return std::system_category().message(nError);
}

// What went wrong with a track file, in the user's language.
std::string TrackFileError(const char* pText, const std::string& strPath, const std::string& strWhy)
{
  return QCoreApplication::translate("CRecordSession", pText)
      .arg(QString::fromStdString(strPath), QString::fromLocal8Bit(strWhy.c_str()))
      .toStdString();
}

std::atomic<uint64_t> g_nLastSessionId{0};

} // namespace

// Hands the kept ranges of a scanned block to the session, in order.
class CKeepSink {
public:
  CKeepSink(CRecordSession& session, const uint8_t* pData) : m_session(session), m_pData(pData) {}
  // Capture thread.
  void Keep(size_t nOffset, size_t nLength) { m_session.RecordBytes(m_pData + nOffset, nLength); }
  // Capture thread: the track ends at the silence; the next kept byte begins a new one.
  void Split() { m_session.EndTrack(true); }

private:
  CRecordSession& m_session;
  const uint8_t* m_pData;
};

// Hands what leaves the track-change hold to the session: audio to record, and the changes.
class CReleaseSink {
public:
  explicit CReleaseSink(CRecordSession& session) : m_session(session) {}
  // Capture thread.
  void Audio(const uint8_t* pData, size_t nBytes) { m_session.ScanAndRecord(pData, nBytes); }
  // Capture thread: the tracks meet here.
  void Change(const NowPlaying& info) { m_session.ApplyTrackChange(info); }

private:
  CRecordSession& m_session;
};

CRecordSession::CRecordSession(ICaptureDriver& driver, DriverReadHandle hRead, RecorderSettings& settings,
                               IRecordObserver& observer, int nPollPeriodMs, int nRestPollPeriodMs)
    : m_driver(driver), m_hRead(hRead), m_settings(settings), m_observer(observer),
      m_nPollPeriodMs(std::max(0, nPollPeriodMs)),
      m_nRestPollPeriodMs(std::max(m_nPollPeriodMs, nRestPollPeriodMs)), m_nId(++g_nLastSessionId),
      m_finisher(observer), m_format(TrackFormat::FromSettings(settings))
{
}

CRecordSession::~CRecordSession()
{
  StopSession();
}

int32_t CRecordSession::ByteRatePerMs(int32_t nChannels, int32_t nBitsPerSample, int32_t nSampleRateHz)
{
  const int64_t nBytesPerFrame = (static_cast<int64_t>(nBitsPerSample) * nChannels) / 8;
  return static_cast<int32_t>((nBytesPerFrame * nSampleRateHz) / 1000);
}

int64_t CRecordSession::SilenceThresholdBytes(int32_t nChannels, int32_t nBitsPerSample,
                                              int32_t nSampleRateHz, int32_t nAutoSplitTimeMs)
{
  return static_cast<int64_t>(ByteRatePerMs(nChannels, nBitsPerSample, nSampleRateHz)) * nAutoSplitTimeMs;
}

bool CRecordSession::Start()
{
  if (m_thread.joinable() || m_hRead == 0)
    return false;
  m_bStop.store(false);
  m_bPause.store(false); // a new session never starts paused
  try {
    m_thread = std::thread([this] { CaptureLoop(); });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void CRecordSession::SetPause(bool bPause)
{
  {
    std::lock_guard lock(m_wakeMutex);
    if (!bPause && m_bPause.load())
      ++m_nResumes;
    m_bPause.store(bPause);
  }
  m_wake.notify_all();
}

// Capture thread: polls until stopped or failed. No Qt, no allocation per block.
void CRecordSession::CaptureLoop()
{
  // What the driver buffered before Record was played while nobody recorded.
  m_driver.Discard(m_hRead);
  uint64_t nResumesSeen = m_nResumes.load();
  bool bPausedSeen = false;
  const auto period = std::chrono::milliseconds(m_nPollPeriodMs);
  const auto restPeriod = std::chrono::milliseconds(m_nRestPollPeriodMs);
  auto tLastAudio = std::chrono::steady_clock::now();
  while (!m_bEnded.load()) {
    if (m_nPollPeriodMs > 0) {
      const bool bRest =
          std::chrono::steady_clock::now() - tLastAudio >= std::chrono::milliseconds(kQuietBeforeRestMs);
      std::unique_lock lock(m_wakeMutex);
      // A pause or a resume wakes the thread at once, so the cut falls where the user pressed.
      m_wake.wait_for(lock, bRest ? restPeriod : period, [&] {
        return m_bStop.load() || m_bPause.load() != bPausedSeen || m_nResumes.load() != nResumesSeen;
      });
    }
    const bool bPaused = m_bPause.load();
    const uint64_t nResumes = m_nResumes.load();
    if (bPaused && !bPausedSeen) {
      // One last poll takes what arrived up to the moment of the pause.
      ReadAndRecordBlock();
    } else if (nResumes != nResumesSeen && !bPaused) {
      // Everything up to the resume was played while paused. The next poll comes a period later.
      m_driver.Discard(m_hRead);
      tLastAudio = std::chrono::steady_clock::now();
    } else if (!bPaused) {
      // After a stop one last poll still takes what arrived up to the moment of Stop.
      if (ReadAndRecordBlock())
        tLastAudio = std::chrono::steady_clock::now();
    }
    bPausedSeen = bPaused;
    nResumesSeen = nResumes;
    if (m_bStop.load())
      break;
  }
}

// Capture thread: reads one block and records it; an error ends the session. No allocation per
// block, never waits for the front end's thread. False when nothing arrived.
bool CRecordSession::ReadAndRecordBlock()
{
  m_block = AudioBlockView{};
  if (!m_driver.Get(m_hRead, m_block) || m_block.nDataLength <= 0 || m_block.pcm.empty())
    return false;
  const auto tRead = std::chrono::steady_clock::now();
  const AudioBlockView& block = m_block;
  const AudioFormat& fmt = block.fmt;
  const uint8_t* pData = block.pcm.data();
  const size_t nBytes = block.pcm.size();

  // The display gets a view of the block's first part; whoever keeps it makes the one copy.
  m_observer.OnRecordData(block.Head(kMeterBufferBytes));

  // Formats the encoder cannot take are shown but not recorded.
  if (fmt.nChannels < 1 || (fmt.nBitsPerSample != 8 && fmt.nBitsPerSample != 16))
    return true;
  if (block.nLostBytes > 0 && fmt.nSampleRateHz > 0)
    m_observer.OnAudioLost(static_cast<double>(block.nLostBytes / fmt.FrameBytes()) / fmt.nSampleRateHz);

  try {
    const bool bNewStream = !m_bHasSerial || block.nSerial != m_nLastSerial;
    const bool bNewRate = m_bHasSerial && fmt.nSampleRateHz != m_fmt.nSampleRateHz;
    const bool bNewFormat = fmt.nChannels != m_fmt.nChannels || fmt.nBitsPerSample != m_fmt.nBitsPerSample ||
                            fmt.nSampleRateHz != m_fmt.nSampleRateHz;
    // Audio held back belongs to the stream and format it came in: it leaves first.
    if (m_bHasSerial && (bNewStream || bNewFormat))
      ReleaseHeld(true);
    // A track is one encoder stream, so that its Info header tells all of it, and a stream takes one
    // input rate: a new rate ends the track; the next kept byte begins one.
    if (bNewRate)
      EndTrack(true);
    if (bNewStream || bNewFormat) {
      m_fmt = fmt;
      const int64_t nBytesPerMs = ByteRatePerMs(fmt.nChannels, fmt.nBitsPerSample, fmt.nSampleRateHz);
      m_changeSplitter.Reset(fmt.FrameBytes(), nBytesPerMs * kTrackChangeWindowMs,
                             nBytesPerMs * kTrackChangeMinSilenceMs, nBytesPerMs * kTrackChangeHoldMs, fmt);
      m_nReleased = 0;
      m_nUnscannedEnd = 0;
    }
    if (bNewStream) {
      m_splitter.Reset();
      EndTrack(true);
      m_nLastSerial = block.nSerial;
      m_bHasSerial = true;
      BeginTrack();
      m_nUnscannedEnd = static_cast<int64_t>(nBytes);
    }
    m_tLastRead = tRead;
    m_changeSplitter.Push(pData, nBytes);
    TakeTrackChanges();
    ReleaseHeld(false);
    CheckTrackStillOnDisk();
  } catch (const std::exception& e) {
    EndWithError(e.what());
  }
  return true;
}

// Capture thread: a track file removed while it is written (its folder deleted) takes every later
// block with it. Once that is seen, the track is reported lost and the next kept byte begins a new
// track, in the folder the output folder rule gives (the stored one made again, or the default).
void CRecordSession::CheckTrackStillOnDisk()
{
  if (IsTrackFileGone(m_pFile.get()))
    EndLostTrack();
}

void CRecordSession::OnTrackChange(const NowPlaying& info, std::chrono::steady_clock::time_point tReport,
                                   int64_t nLatencyUs)
{
  {
    std::lock_guard lock(m_changeMutex);
    m_changes.push_back(PendingChange{info, tReport, nLatencyUs});
  }
  m_bChangesWaiting.store(true);
}

// Capture thread: places the reported changes in the stream. The audio that arrived at tLastRead
// ends at the hold's end; the player's sound of the report moment arrives nLatencyUs after it.
void CRecordSession::TakeTrackChanges()
{
  if (!m_bChangesWaiting.exchange(false))
    return;
  std::vector<PendingChange> changes;
  {
    std::lock_guard lock(m_changeMutex);
    changes.swap(m_changes);
  }
  const bool bSplit = m_settings.IsSplitOnTrackChange.load() != 0;
  const int64_t nBytesPerSecond = static_cast<int64_t>(m_fmt.FrameBytes()) * m_fmt.nSampleRateHz;
  for (PendingChange& change : changes) {
    int64_t nPosition = m_changeSplitter.End();
    int64_t nLatencyBytes = 0;
    if (bSplit) {
      const auto tArrival = change.tReport + std::chrono::microseconds(change.nLatencyUs);
      const int64_t nOffsetUs =
          std::chrono::duration_cast<std::chrono::microseconds>(tArrival - m_tLastRead).count();
      nPosition += nOffsetUs * nBytesPerSecond / 1000000;
      nLatencyBytes = std::max<int64_t>(0, change.nLatencyUs) * nBytesPerSecond / 1000000;
    }
    m_bFollowing = bSplit && !change.info.IsEmpty();
    // Later details of the song already reported (a cover, the album) split nothing.
    const bool bSameSong = change.info.HasSong() && change.info.SameTrack(m_lastQueued);
    m_lastQueued = change.info;
    m_changeSplitter.AddChange(nPosition, std::move(change.info), nLatencyBytes, !bSameSong);
  }
}

// Capture thread: records what may leave the hold (all of it with bAll). Throws on write errors.
void CRecordSession::ReleaseHeld(bool bAll)
{
  CReleaseSink sink(*this);
  m_changeSplitter.Release(bAll, m_bFollowing, sink);
}

// Capture thread: records bytes that left the hold, through the silence scan when splitting is on.
void CRecordSession::ScanAndRecord(const uint8_t* pData, size_t nBytes)
{
  const int64_t nPosition = m_nReleased;
  m_nReleased += static_cast<int64_t>(nBytes);
  if (nPosition < m_nUnscannedEnd) {
    const size_t nWhole = std::min(nBytes, static_cast<size_t>(m_nUnscannedEnd - nPosition));
    RecordBytes(pData, nWhole);
    pData += nWhole;
    nBytes -= nWhole;
  }
  if (nBytes == 0)
    return;
  if (m_settings.IsAutoSplitTime.load() == 0) {
    RecordBytes(pData, nBytes);
    return;
  }
  const int64_t nThreshold = SilenceThresholdBytes(m_fmt.nChannels, m_fmt.nBitsPerSample, m_fmt.nSampleRateHz,
                                                   m_settings.AutoSplitTime.load());
  CKeepSink sink(*this, pData);
  m_splitter.Scan(pData, nBytes, nThreshold, m_fmt.FrameBytes(), sink);
}

// Capture thread: the player's track changes here in the audio. A track that already holds another
// track's audio ends (the next kept byte opens one with the new details); a young or unnamed one
// takes the new details instead, so a track begun by the player's stream is not cut off its start.
// Later details of the open track's song tag it. A track begun at a change and still shorter than
// the shortest track kept is the start of this song (the change before came early): it takes the new
// details rather than being cut off and deleted as too short.
void CRecordSession::ApplyTrackChange(const NowPlaying& info)
{
  m_nextInfo = info;
  if (info.IsEmpty() || !m_pFile)
    return;
  if (info.SameTrack(m_trackInfo)) {
    m_trackInfo = info;
    return;
  }
  const bool bYoung = m_dTrackSeconds < kTrackChangeWindowMs / 1000.0;
  const bool bShortPiece = m_bTrackFromChange && m_settings.IsAutoNoSave.load() != 0 &&
                           m_dTrackSeconds < static_cast<double>(m_settings.NotSaveTime.load());
  if (m_settings.IsSplitOnTrackChange.load() != 0 && !bYoung && !bShortPiece) {
    EndTrack(true);
    m_bSplitByChange = true;
  } else if (bYoung || bShortPiece || m_trackInfo.IsEmpty()) {
    m_trackInfo = info;
  }
}

// Capture thread: encodes kept bytes of the current block into the current track, opening one
// first when a silence split left none open.
void CRecordSession::RecordBytes(const uint8_t* pData, size_t nBytes)
{
  if (nBytes == 0)
    return;
  if (!m_pFile)
    BeginTrack();
  const AudioFormat& fmt = m_fmt;
  if (!m_pEncoder->Encode(pData, nBytes, fmt.nChannels, fmt.nBitsPerSample, m_pFile.get()))
    throw CTrackError(
        TrackFileError(QT_TRANSLATE_NOOP("CRecordSession", "Unable to write the track file %1: %2"),
                       m_strPath, ErrnoText(errno)));
  // Counted in frames: a track is one rate, and its length is then exact (no sum of rounded parts).
  m_nTrackFrames += static_cast<int64_t>(nBytes / fmt.FrameBytes());
  m_dTrackSeconds = static_cast<double>(m_nTrackFrames) / fmt.nSampleRateHz;
}

// Capture thread: creates the next track file in the output folder, with an encoder stream of its
// own. Throws when it cannot.
void CRecordSession::BeginTrack()
{
  std::unique_ptr<ITrackEncoder> pEncoder = OpenTrackEncoder(m_format, m_fmt.nSampleRateHz);
  std::optional<std::string> replacedFolder;
  const std::string strPath =
      MakeTrackPath(m_settings, std::time(nullptr), &replacedFolder, m_format.Extension());
  if (replacedFolder)
    m_observer.OnOutputFolderChanged(*replacedFolder);
  std::string strCreated;
  TrackFilePtr pFile = CreateTrackFile(strPath, &strCreated);
  if (!pFile)
    throw CTrackError(
        TrackFileError(QT_TRANSLATE_NOOP("CRecordSession", "Unable to create the track file %1: %2"), strPath,
                       ErrnoText(errno)));
  m_pFile = std::move(pFile);
  m_pEncoder = std::move(pEncoder);
  m_strPath = strCreated;
  m_nTrackFrames = 0;
  m_dTrackSeconds = 0.0;
  m_trackInfo = m_nextInfo;
  m_bTrackFromChange = m_bSplitByChange;
  m_bSplitByChange = false;
  m_tTrackStart = std::time(nullptr);
  m_observer.OnTrackOpened(m_strPath);
}

// Capture thread, or the controlling thread once the capture thread has ended: ends the open track's
// encoder stream in it (its last samples and the header that tells its length), closes it (judged by
// its recorded duration when bApplyDiscard) and hands it to the finisher, which tags, names and
// reports a kept one. Throws on a failed write or close.
void CRecordSession::EndTrack(bool bApplyDiscard)
{
  if (!m_pFile)
    return;
  if (IsTrackFileGone(m_pFile.get())) {
    EndLostTrack();
    return;
  }
  ClosedTrack closed;
  closed.strPath = m_strPath;
  closed.dAudioSeconds = m_dTrackSeconds;
  std::unique_ptr<ITrackEncoder> pEncoder = std::move(m_pEncoder);
  if (!pEncoder->Finish(m_pFile.get())) {
    const int nError = errno;
    std::fclose(m_pFile.release());
    m_finisher.Add(std::move(closed));
    throw CTrackError(
        TrackFileError(QT_TRANSLATE_NOOP("CRecordSession", "Unable to write the track file %1: %2"),
                       m_strPath, ErrnoText(nError)));
  }
  // The finisher reads the frames through the recorder's own descriptor, whatever the name turns into.
  const int nReadFd = bApplyDiscard ? fcntl(fileno(m_pFile.get()), F_DUPFD_CLOEXEC, 0) : -1;
  bool bKept = true;
  bool bClosed;
  if (bApplyDiscard) {
    bClosed = CloseTrack(m_pFile, m_strPath, m_dTrackSeconds, m_settings, &bKept);
  } else {
    bClosed = std::fclose(m_pFile.release()) == 0;
  }
  const int nError = errno;
  closed.end = bKept ? ETrackEnd::Kept : ETrackEnd::Discarded;
  if (bClosed && bKept && bApplyDiscard) {
    closed.bFinish = true;
    closed.bWriteTag = m_settings.IsWriteTags.load() != 0;
    closed.strNamePattern = m_settings.TrackNamePattern();
    closed.strExtension = m_format.Extension();
    closed.info = m_trackInfo;
    closed.tStart = m_tTrackStart;
    closed.nFd = nReadFd;
    closed.gain = pEncoder->Loudness();
  } else if (nReadFd >= 0) {
    close(nReadFd);
  }
  m_finisher.Add(std::move(closed));
  if (!bClosed)
    throw CTrackError(
        TrackFileError(QT_TRANSLATE_NOOP("CRecordSession", "Unable to write the track file %1: %2"),
                       m_strPath, ErrnoText(nError)));
}

// Capture thread: closes a track whose file is gone. Its name is never deleted: it may name
// another file by now.
void CRecordSession::EndLostTrack()
{
  m_pEncoder.reset();
  std::fclose(m_pFile.release());
  ClosedTrack closed;
  closed.strPath = m_strPath;
  closed.end = ETrackEnd::Lost;
  closed.dAudioSeconds = m_dTrackSeconds;
  m_finisher.Add(std::move(closed));
}

// Capture thread, or the controlling thread: the session stops recording for good; what was
// written stays.
void CRecordSession::EndWithError(const std::string& strMessage)
{
  m_bEnded.store(true);
  try {
    EndTrack(false);
  } catch (const std::exception&) {
    // the first error is the one reported
  }
  m_pEncoder.reset();
  m_finisher.AddError(m_nId, strMessage);
}

void CRecordSession::StopSession()
{
  {
    std::lock_guard lock(m_wakeMutex);
    m_bStop.store(true);
  }
  m_wake.notify_all();
  if (m_thread.joinable())
    m_thread.join();
  if (m_bEnded.load()) {
    m_finisher.Drain();
    return;
  }
  try {
    // Changes reported up to the stop are placed with the audio there is; then all held audio leaves.
    if (m_bHasSerial) {
      TakeTrackChanges();
      ReleaseHeld(true);
    }
    EndTrack(true);
  } catch (const std::exception& e) {
    EndWithError(e.what());
  }
  m_bEnded.store(true);
  // The last tracks are tagged, named and reported before the session is over.
  m_finisher.Drain();
}
