#pragma once

#include <QObject>

// Reports, once, how long after the launch moment the watched window received its first paint,
// then closes that window. The launch moment is the CLOCK_REALTIME nanoseconds that the benchmark
// script puts into CALDERWAVE_BENCH_LAUNCH_NS just before it starts the program. UI thread only.
class CFirstPaintProbe : public QObject {
public:
  // Watches every widget whose object name is strWindowName.
  explicit CFirstPaintProbe(const char* pWindowName, QObject* pParent = nullptr);

protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
  const char* m_pWindowName;
  bool m_bDone = false;
};
