#pragma once

#include <QColor>
#include <QImage>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

class QPainter;

// State of one meter column: its height and its peak line on the value scale, and the ticks left
// before the peak starts to fall.
struct BandState {
  int32_t nValue = 0;
  int32_t nPeak = 0;
  int32_t nHold = 0;
};

// LED-style spectrum meter: one column of stacked cells per band (green, yellow from the middle
// threshold, red from the high threshold), a peak-hold line per column, unlit cells and zone marks
// in a grid colour when the grid is on. Levels arrive through SetData; a precise timer on the UI
// thread lets the columns fall and the peaks hold and drop, and stops by itself once nothing moves.
// Every frame is drawn into an off-screen image at the screen's device pixel ratio and copied to the
// widget in one operation.
// Everything runs on the UI thread.
class CPeakMeterCtrl : public QWidget {
  Q_OBJECT
public:
  explicit CPeakMeterCtrl(QWidget* pParent = nullptr);
  ~CPeakMeterCtrl() override;

  // Gives every band value = peak = range maximum and the full hold time: the columns start at
  // full scale and fall from there.
  void ResetMeter();
  // Sets the number of columns and of cells per column (both at least 1), then ResetMeter.
  void SetMeterBands(int nBands, int nSegments);
  // Starts the periodic tick with the given period unless a timer was started before (then nothing
  // happens). A period below 1 ms starts nothing.
  void Start(int nPeriodMs);
  // Fill colour of the control; the grid and peak-line colours derive from it. No repaint.
  void SetBackgroundColor(const QColor& colBackground);
  // Draws unlit cells and the zone marks in the grid colour; repaints when the flag changes.
  void ShowGrid(bool bShow);
  // Feeds new levels: for each index i from nOffset to nOffset + 30 that names a band and a level,
  // the band's value becomes levels[i] clamped to 0..range maximum, and a value above the peak
  // becomes the new peak with a fresh hold time. Starts again a timer that stopped at rest; a running
  // one keeps its pace. Returns false for a null level array (nothing changes) or when the timer
  // could not be restarted.
  bool SetData(std::span<const int32_t> levels, int nOffset = 0);
  // One tick of the fall: values drop by one cell step, holds count down, peaks past their hold
  // drop by half a step; a tick that changes nothing stops the timer (SetData starts it again).
  // Repaints only when something changed, at most every kMinPaintIntervalMs.
  virtual void OnMeterTimer();
  // 20 frames a second: a level meter moves smoothly to the eye at that rate.
  static constexpr int kMinPaintIntervalMs = 50;

  int BandCount() const { return m_nBands; }
  int SegmentCount() const { return m_nSegments; }
  int RangeMax() const { return m_nRangeMax; }
  // The state of band nBand (a zero state outside 0..BandCount()-1).
  BandState GetBandState(int nBand) const;
  // True while the periodic tick runs.
  bool IsTimerRunning() const { return m_timer.isActive(); }
  int TimerPeriodMs() const { return m_nTimerPeriodMs; }
  QColor BackgroundColor() const { return m_colBackground; }
  // Colours derived from the background: |channel - 51| for the grid, |channel - 196| for peaks.
  QColor GridColor() const;
  QColor PeakColor() const;

  // Draws one frame of the meter into image (its whole rectangle), as the widget shows it. The
  // image's device pixel ratio says how many of its pixels make one point: the layout uses all of
  // its pixels, gaps and lines are one point wide (rounded to whole pixels).
  void PaintFrame(QImage& image) const;

protected:
  void paintEvent(QPaintEvent* pEvent) override;

private:
  // Cells per column: the segment count, or range maximum x 10 / 100 when it is 1.
  int EffectiveSegments() const;
  bool RestartTimer();
  // The frame on an nWidth x nHeight pixel surface with nPoint pixels per point.
  void PaintCells(QPainter& painter, int nWidth, int nHeight, int nPoint) const;

  QColor m_colBackground;
  QColor m_colLow{0, 255, 0};
  QColor m_colMedium{255, 255, 0};
  QColor m_colHigh{255, 0, 0};
  int m_nMediumThreshold = 60;
  int m_nHighThreshold = 80;
  int m_nRangeMax = 100;
  int m_nBands = 8;
  int m_nSegments = 8;
  int m_nPeakHoldTicks = 10;
  bool m_bShowGrid = false;
  bool m_bShowPeak = true;
  // True once a timer was started; stays true while an idle meter has stopped its tick, so that the
  // next SetData knows to start it again.
  bool m_bTimerStarted = false;
  int m_nTimerPeriodMs = 10;
  QTimer m_timer;
  bool m_bDirty = false;       // a change not drawn yet
  QElapsedTimer m_lastPaint;   // since the last repaint the tick asked for
  std::vector<BandState> m_vecBands;
  // The off-screen frame, kept between paints so that painting does not allocate.
  QImage m_imgFrame;
};
