// The recording session: the capture thread's poll, track splitting, encoding and track files.
#include "CRecordSession.h"

#include "IRecordObserver.h"
#include "RecorderSettings.h"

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

CRecordSession::CRecordSession(ICaptureDriver& driver, DriverReadHandle hRead, RecorderSettings& settings,
                               IRecordObserver& observer, int nPollPeriodMs)
    : m_driver(driver), m_hRead(hRead), m_settings(settings), m_observer(observer),
      m_nPollPeriodMs(std::max(0, nPollPeriodMs)), m_nId(++g_nLastSessionId),
      m_nBitRate(RateNumber(settings.BitRateStr())), m_nOutSampleRate(RateNumber(settings.SampleRateStr()))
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
  while (!m_bEnded.load()) {
    if (m_nPollPeriodMs > 0) {
      std::unique_lock lock(m_wakeMutex);
      // A pause or a resume wakes the thread at once, so the cut falls where the user pressed.
      m_wake.wait_for(lock, period, [&] {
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
    } else if (!bPaused) {
      // After a stop one last poll still takes what arrived up to the moment of Stop.
      ReadAndRecordBlock();
    }
    bPausedSeen = bPaused;
    nResumesSeen = nResumes;
    if (m_bStop.load())
      break;
  }
}

// Capture thread: reads one block and records it; an error ends the session. No allocation per
// block, never waits for the front end's thread.
void CRecordSession::ReadAndRecordBlock()
{
  m_block = AudioBlockView{};
  if (!m_driver.Get(m_hRead, m_block) || m_block.nDataLength <= 0 || m_block.pcm.empty())
    return;
  const AudioBlockView& block = m_block;
  const AudioFormat& fmt = block.fmt;
  const uint8_t* pData = block.pcm.data();
  const size_t nBytes = block.pcm.size();

  // The display gets a view of the block's first part; whoever keeps it makes the one copy.
  m_observer.OnRecordData(block.Head(kMeterBufferBytes));

  // Formats the encoder cannot take are shown but not recorded.
  if (fmt.nChannels < 1 || (fmt.nBitsPerSample != 8 && fmt.nBitsPerSample != 16))
    return;
  if (block.nLostBytes > 0 && fmt.nSampleRateHz > 0)
    m_observer.OnAudioLost(static_cast<double>(block.nLostBytes / fmt.FrameBytes()) / fmt.nSampleRateHz);

  try {
    // A rate change flushes into the track that held the audio, before a new serial ends it.
    EnsureEncoder(fmt.nSampleRateHz);
    if (!m_bHasSerial || block.nSerial != m_nLastSerial) {
      m_splitter.Reset();
      EndTrack(true);
      m_nLastSerial = block.nSerial;
      m_bHasSerial = true;
      BeginTrack();
      RecordBytes(pData, nBytes);
    } else if (m_settings.IsAutoSplitTime.load() == 0) {
      RecordBytes(pData, nBytes);
    } else {
      const int64_t nThreshold = SilenceThresholdBytes(fmt.nChannels, fmt.nBitsPerSample, fmt.nSampleRateHz,
                                                       m_settings.AutoSplitTime.load());
      CKeepSink sink(*this, pData);
      m_splitter.Scan(pData, nBytes, nThreshold, fmt.FrameBytes(), sink);
    }
    CheckTrackStillOnDisk();
  } catch (const std::exception& e) {
    EndWithError(e.what());
  }
}

// Capture thread: a track file removed while it is written (its folder deleted) takes every later
// block with it. Once that is seen, the track is reported lost and the next kept byte begins a new
// track, in the folder the output folder rule gives (the stored one made again, or the default).
void CRecordSession::CheckTrackStillOnDisk()
{
  if (IsTrackFileGone(m_pFile.get()))
    EndLostTrack();
}

// Capture thread: opens the stream at the first block, reopens it when the input rate changes.
// Throws on encoder or write errors.
void CRecordSession::EnsureEncoder(int32_t nSampleRateHz)
{
  if (m_pEncoder && nSampleRateHz == m_nInSampleRate)
    return;
  if (m_pEncoder) {
    const bool bWritten = FlushEncoderStream(m_pEncoder.get(), m_pFile.get());
    m_pEncoder.reset();
    if (!bWritten)
      throw CTrackError("Unable to write the track file " + m_strPath + ": " + ErrnoText(errno));
  }
  m_nInSampleRate = nSampleRateHz;
  m_pEncoder.reset(OpenEncoderStream(m_nBitRate, m_nInSampleRate, m_nOutSampleRate));
}

// Capture thread: encodes kept bytes of the current block into the current track, opening one
// first when a silence split left none open.
void CRecordSession::RecordBytes(const uint8_t* pData, size_t nBytes)
{
  if (nBytes == 0)
    return;
  if (!m_pFile)
    BeginTrack();
  const AudioFormat& fmt = m_block.fmt;
  if (!EncodeBlock(m_pEncoder.get(), pData, nBytes, fmt.nChannels, fmt.nBitsPerSample, m_pFile.get()))
    throw CTrackError("Unable to write the track file " + m_strPath + ": " + ErrnoText(errno));
  m_dTrackSeconds += static_cast<double>(nBytes / fmt.FrameBytes()) / fmt.nSampleRateHz;
}

// Capture thread: creates the next track file in the output folder. Throws when it cannot.
void CRecordSession::BeginTrack()
{
  std::optional<std::string> replacedFolder;
  const std::string strPath = MakeTrackPath(m_settings, std::time(nullptr), &replacedFolder);
  if (replacedFolder)
    m_observer.OnOutputFolderChanged(*replacedFolder);
  std::string strCreated;
  TrackFilePtr pFile = CreateTrackFile(strPath, &strCreated);
  if (!pFile)
    throw CTrackError("Unable to create the track file " + strPath + ": " + ErrnoText(errno));
  m_pFile = std::move(pFile);
  m_strPath = strCreated;
  m_dTrackSeconds = 0.0;
  m_observer.OnTrackOpened(m_strPath);
}

// Capture thread, or the controlling thread once the capture thread has ended: closes the open
// track (judged by its recorded duration when bApplyDiscard) and reports it. Throws on a failed close.
void CRecordSession::EndTrack(bool bApplyDiscard)
{
  if (!m_pFile)
    return;
  if (IsTrackFileGone(m_pFile.get())) {
    EndLostTrack();
    return;
  }
  bool bKept = true;
  bool bClosed;
  if (bApplyDiscard) {
    bClosed = CloseTrack(m_pFile, m_strPath, m_dTrackSeconds, m_settings, &bKept);
  } else {
    bClosed = std::fclose(m_pFile.release()) == 0;
  }
  const int nError = errno;
  m_observer.OnTrackClosed(m_strPath, bKept ? ETrackEnd::Kept : ETrackEnd::Discarded, m_dTrackSeconds);
  if (!bClosed)
    throw CTrackError("Unable to write the track file " + m_strPath + ": " + ErrnoText(nError));
}

// Capture thread: closes a track whose file is gone. Its name is never deleted: it may name
// another file by now.
void CRecordSession::EndLostTrack()
{
  std::fclose(m_pFile.release());
  m_observer.OnTrackClosed(m_strPath, ETrackEnd::Lost, m_dTrackSeconds);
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
  m_observer.OnSessionError(m_nId, strMessage);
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
  if (m_bEnded.load())
    return;
  try {
    if (m_pEncoder) {
      const bool bWritten = FlushEncoderStream(m_pEncoder.get(), m_pFile.get());
      m_pEncoder.reset();
      if (!bWritten)
        throw CTrackError("Unable to write the track file " + m_strPath + ": " + ErrnoText(errno));
    }
    EndTrack(true);
  } catch (const std::exception& e) {
    EndWithError(e.what());
  }
  m_bEnded.store(true);
}
