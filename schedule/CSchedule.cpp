// The recording schedule and the rules of its one-second tick.
#include "CSchedule.h"

#include "CScheduleHost.h"

CSchedule::CSchedule(ClockFn fnClock, QObject* pParent) : QObject(pParent), m_fnClock(std::move(fnClock)) {}

QDateTime CSchedule::Now() const
{
  const QDateTime now = m_fnClock ? m_fnClock() : QDateTime::currentDateTime();
  return QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch());
}

void CSchedule::Arm(const QDateTime& start, const QDateTime& stop)
{
  m_scheduleStart = start;
  m_scheduleStop = stop;
  m_bArmed = true;
  Q_EMIT ArmedChanged(true);
}

void CSchedule::Disarm()
{
  if (!m_bArmed)
    return;
  m_bArmed = false;
  Q_EMIT ArmedChanged(false);
}

void CSchedule::OnScheduleTick(CScheduleHost& host)
{
  if (!m_bArmed)
    return;
  const QDateTime now = Now();
  if (!host.IsRecording()) {
    if (now >= m_scheduleStart && now < m_scheduleStop) {
      if (host.StartRecording()) {
        Q_EMIT RecordingStarted();
      } else if (!m_bFailureBoxOpen) {
        // Set before showing: a modal box runs a nested loop in which further ticks arrive.
        m_bFailureBoxOpen = true;
        host.ShowStartFailure();
      }
    }
    if (!host.IsRecording())
      return;
  }
  if (now >= m_scheduleStop) {
    host.StopRecording();
    Q_EMIT RecordingStopped();
  }
}
