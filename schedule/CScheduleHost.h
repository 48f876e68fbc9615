#pragma once

// What the schedule tick needs from the window that records (the main window implements it).
// All calls come on the UI thread, from CSchedule::OnScheduleTick.
class CScheduleHost {
public:
  virtual ~CScheduleHost() = default;

  // True while a recording runs (paused counts as running).
  virtual bool IsRecording() const = 0;
  // Starts a recording without reporting a failure itself; returns whether one now runs.
  virtual bool StartRecording() = 0;
  // Stops the running recording.
  virtual void StopRecording() = 0;
  // Shows "Recording failed." for a scheduled start that failed. The tick calls it only when no such
  // box is open; the host calls CSchedule::StartFailureDismissed() once the user has closed it (right
  // after exec() returns, or from the box's finished signal when it is shown non-modally).
  virtual void ShowStartFailure() = 0;
};
