// The schedule tick rules with an injected clock and a recording host.
#include "CSchedule.h"
#include "CScheduleHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A window that records what the tick asked of it.
class CFakeHost : public CScheduleHost {
public:
  bool IsRecording() const override { return m_bRecording; }
  // Counts every attempt and leaves the host recording only when m_bStartWorks is set, so a
  // failing start returns false and keeps it idle.
  bool StartRecording() override
  {
    ++m_nStarts;
    m_bRecording = m_bStartWorks;
    return m_bRecording;
  }
  void StopRecording() override
  {
    ++m_nStops;
    m_bRecording = false;
  }
  void ShowStartFailure() override { ++m_nFailureBoxes; }

  bool m_bRecording = false;
  bool m_bStartWorks = true;
  int m_nStarts = 0;
  int m_nStops = 0;
  int m_nFailureBoxes = 0;
};

// A fixed base moment; every time in these tests is a whole number of seconds after it.
const QDateTime kT0(QDate(2024, 10, 27), QTime(1, 59, 50));

} // namespace

TEST(CSchedule, OneTick)
{
  // Start, stop and now are seconds after kT0; the two flags are the host's state before the tick,
  // the rest is what one tick must leave behind.
  struct Case {
    const char* pName;
    bool bArmed;
    int nStartS, nStopS, nNowS;
    bool bRecording, bStartWorks;
    int nStarts, nStops, nBoxes;
    bool bRecordingAfter;
  };
  // Read together, the rows describe a half-open span: a tick starts only when armed, start <= now
  // < stop and idle, and stops any recording at or after stop (even at 300 with stop 20); a
  // recording before start, an empty or reversed span, or a disarmed schedule is left alone.
  const Case cases[] = {
      {"waiting", true, 10, 20, 5, false, true, 0, 0, 0, false},
      {"at the start moment", true, 10, 20, 10, false, true, 1, 0, 0, true},
      {"between the moments", true, 10, 20, 19, false, true, 1, 0, 0, true},
      {"at the stop moment, idle", true, 10, 20, 20, false, true, 0, 0, 0, false},
      {"started by hand before the start", true, 10, 20, 5, true, true, 0, 0, 0, true},
      {"recording between the moments", true, 10, 20, 15, true, true, 0, 0, 0, true},
      {"at the stop moment", true, 10, 20, 20, true, true, 0, 1, 0, false},
      {"started by hand after the stop", true, 10, 20, 300, true, true, 0, 1, 0, false},
      {"start fails", true, 10, 20, 15, false, false, 1, 0, 1, false},
      {"stop equals start", true, 10, 10, 10, false, true, 0, 0, 0, false},
      {"stop before start", true, 10, 5, 7, false, true, 0, 0, 0, false},
      {"disarmed", false, 10, 20, 15, false, true, 0, 0, 0, false},
      {"disarmed while recording", false, 10, 20, 30, true, true, 0, 0, 0, true},
  };
  // Each row gets its own schedule, host and counters, so no count carries from one row to the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    QDateTime now = kT0.addSecs(c.nNowS);
    CSchedule schedule([&now] { return now; });
    if (c.bArmed)
      schedule.Arm(kT0.addSecs(c.nStartS), kT0.addSecs(c.nStopS));
    CFakeHost host;
    host.m_bRecording = c.bRecording;
    host.m_bStartWorks = c.bStartWorks;
    int nStartedSignals = 0;
    int nStoppedSignals = 0;
    QObject::connect(&schedule, &CSchedule::RecordingStarted, [&] { ++nStartedSignals; });
    QObject::connect(&schedule, &CSchedule::RecordingStopped, [&] { ++nStoppedSignals; });
    schedule.OnScheduleTick(host);
    EXPECT_EQ(host.m_nStarts, c.nStarts);
    EXPECT_EQ(host.m_nStops, c.nStops);
    EXPECT_EQ(host.m_nFailureBoxes, c.nBoxes);
    EXPECT_EQ(host.m_bRecording, c.bRecordingAfter);
    // What the desktop is told: only starts that worked, and every stop.
    EXPECT_EQ(nStartedSignals, c.nStarts - c.nBoxes);
    EXPECT_EQ(nStoppedSignals, c.nStops);
  }
}

TEST(CSchedule, RunsFromStartToStopAndStaysArmed)
{
  QDateTime now = kT0;
  // Seconds are truncated: at second 2 the clock reads 2.999, yet the timeline below shows no
  // start until second 3.
  CSchedule schedule([&now] { return now.addMSecs(999); }); // parts of a second do not count
  CFakeHost host;
  schedule.Arm(kT0.addSecs(3), kT0.addSecs(8));
  std::string strTimeline;
  for (int nS = 0; nS <= 12; ++nS) {
    now = kT0.addSecs(nS);
    if (nS == 5)
      host.m_bRecording = false; // the user stops by hand: the next tick starts again
    schedule.OnScheduleTick(host);
    strTimeline += host.m_bRecording ? 'R' : '-';
  }
  // Seconds 3 to 7 record, the restart at 5 falling in the same tick; at 8, the stop moment, it
  // stops and stays idle through 12.
  EXPECT_EQ(strTimeline, "---RRRRR-----");
  EXPECT_EQ(host.m_nStarts, 2);
  EXPECT_EQ(host.m_nStops, 1);
  // Passing the stop moment does not disarm.
  EXPECT_TRUE(schedule.IsArmed());
}

TEST(CSchedule, RepeatedStartFailuresShowOneBoxUntilItIsDismissed)
{
  QDateTime now = kT0;
  CSchedule schedule([&now] { return now; });
  CFakeHost host;
  host.m_bStartWorks = false;
  schedule.Arm(kT0, kT0.addSecs(100));
  for (int nS = 0; nS < 5; ++nS) {
    now = kT0.addSecs(nS);
    schedule.OnScheduleTick(host);
  }
  EXPECT_EQ(host.m_nStarts, 5) << "every tick retries";
  // Five failed retries open only one box while it stays open.
  EXPECT_EQ(host.m_nFailureBoxes, 1);
  EXPECT_TRUE(schedule.IsFailureBoxOpen());
  schedule.StartFailureDismissed();
  schedule.OnScheduleTick(host);
  // Once dismissed, the next failure shows a new box; the start that works at 623 shows none.
  EXPECT_EQ(host.m_nFailureBoxes, 2);
  schedule.StartFailureDismissed();
  host.m_bStartWorks = true;
  schedule.OnScheduleTick(host);
  EXPECT_TRUE(host.m_bRecording);
  EXPECT_EQ(host.m_nFailureBoxes, 2);
}

TEST(CSchedule, ArmAndDisarmAnnounceTheTimer)
{
  CSchedule schedule;
  std::string strSignals;
  QObject::connect(&schedule, &CSchedule::ArmedChanged,
                   [&](bool bArmed) { strSignals += bArmed ? 'A' : 'D'; });
  schedule.Disarm();
  schedule.Arm(kT0, kT0.addSecs(1));
  schedule.Arm(kT0, kT0.addSecs(2));
  schedule.Disarm();
  schedule.Disarm();
  // Disarming an unarmed schedule is silent, each Arm announces true even when already armed, and
  // only the first of two Disarms announces false.
  EXPECT_EQ(strSignals, "AAD");
  const QDateTime now = schedule.Now();
  // The default clock drops milliseconds and follows the system time.
  EXPECT_EQ(now.time().msec(), 0);
  EXPECT_LE(qAbs(now.secsTo(QDateTime::currentDateTime())), 2);
}
