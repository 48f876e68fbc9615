#pragma once

// The one-shot recording schedule.

#include <QDateTime>
#include <QObject>

#include <functional>

class CScheduleHost;

// The one-shot recording schedule: the armed state with its moments (ScheduleStart, ScheduleStop,
// local date-times to the second, kept in memory only) and the rules of the one-second tick. Lives on
// the UI thread, owned by the main window, which runs a 1000 ms timer while the schedule is armed
// (see ArmedChanged) and calls OnScheduleTick from it. No widgets, so the rules can be tested with an
// injected clock.
class CSchedule : public QObject {
  Q_OBJECT
public:
  // The local time now; the default reads the system clock.
  using ClockFn = std::function<QDateTime()>;

  explicit CSchedule(ClockFn fnClock = {}, QObject* pParent = nullptr);

  // The clock's local date-time, cut to the second.
  QDateTime Now() const;

  // Arms the schedule with its two moments, replacing any earlier one. A stop moment at or before the
  // start moment arms a schedule that never starts a recording.
  void Arm(const QDateTime& start, const QDateTime& stop);
  // Disarms the schedule (nothing happens when it is not armed).
  void Disarm();
  bool IsArmed() const { return m_bArmed; }
  QDateTime ScheduleStart() const { return m_scheduleStart; }
  QDateTime ScheduleStop() const { return m_scheduleStop; }

  // One tick of an armed schedule (does nothing when disarmed). Not recording and now within
  // [ScheduleStart, ScheduleStop): starts a recording; a failed start is shown once and retried at
  // the next tick, without another box while the first is open. Recording and now at or after
  // ScheduleStop: stops it. The schedule stays armed after its stop moment.
  void OnScheduleTick(CScheduleHost& host);

  // The failure box shown through CScheduleHost::ShowStartFailure has been closed.
  void StartFailureDismissed() { m_bFailureBoxOpen = false; }
  bool IsFailureBoxOpen() const { return m_bFailureBoxOpen; }

Q_SIGNALS:
  // The schedule was armed (true; also when re-armed) or disarmed (false): start or stop the
  // 1000 ms tick timer.
  void ArmedChanged(bool bArmed);
  // A tick started a recording, or stopped one at the stop moment (for the desktop's notifications).
  void RecordingStarted();
  void RecordingStopped();

private:
  ClockFn m_fnClock;
  bool m_bArmed = false;
  bool m_bFailureBoxOpen = false;
  QDateTime m_scheduleStart;
  QDateTime m_scheduleStop;
};
