/*
 * Holds at most one CRecordSession, created by StartRecording and destroyed by StopRecording or
 * the destructor; a null m_pSession is the idle state that every query checks. Each new session
 * gets the same driver, handle, settings, observer and poll periods, and the last reported track
 * details.
 */
#include "CRecordController.h"

#include "CRecordSession.h"

CRecordController::CRecordController(ICaptureDriver& driver, DriverReadHandle hRead,
                                     RecorderSettings& settings, IRecordObserver& observer, int nPollPeriodMs,
                                     int nRestPollPeriodMs)
    : m_driver(driver), m_hRead(hRead), m_settings(settings), m_observer(observer),
      m_nPollPeriodMs(nPollPeriodMs), m_nRestPollPeriodMs(nRestPollPeriodMs)
{
}

CRecordController::~CRecordController()
{
  StopRecording();
}

bool CRecordController::StartRecording()
{
  if (m_pSession) {
    StopRecording();
    return true;
  }
  if (m_hRead == 0)
    return false;
  auto pSession = std::make_unique<CRecordSession>(m_driver, m_hRead, m_settings, m_observer, m_nPollPeriodMs,
                                                   m_nRestPollPeriodMs);
  // The details are queued before the capture thread exists, so no block can be read ahead of
  // them.
  if (!m_nowPlaying.IsEmpty())
    pSession->OnTrackChange(m_nowPlaying, std::chrono::steady_clock::now(), 0);
  // On failure pSession's destructor runs StopSession on the unstarted session, so m_pSession
  // stays null.
  if (!pSession->Start())
    return false;
  m_pSession = std::move(pSession);
  return true;
}

void CRecordController::StopRecording()
{
  if (!m_pSession)
    return;
  m_pSession->StopSession();
  // The session is reset only after StopSession has joined the thread and drained the finisher.
  m_pSession.reset();
}

void CRecordController::SetPause(bool bPause)
{
  if (m_pSession)
    m_pSession->SetPause(bPause);
}

bool CRecordController::IsPaused() const
{
  return m_pSession && m_pSession->IsPaused();
}

bool CRecordController::IsRecording() const
{
  return m_pSession != nullptr;
}

bool CRecordController::HasSessionEnded() const
{
  return m_pSession && m_pSession->HasEnded();
}

uint64_t CRecordController::SessionId() const
{
  return m_pSession ? m_pSession->Id() : 0;
}

void CRecordController::OnTrackChange(const NowPlaying& info, std::chrono::steady_clock::time_point tReport,
                                      int64_t nLatencyUs)
{
  m_nowPlaying = info;
  if (m_pSession)
    m_pSession->OnTrackChange(info, tReport, nLatencyUs);
}
