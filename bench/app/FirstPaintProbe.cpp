/*
 * An application-wide event filter. On the first paint of the object with the given name, it
 * prints the milliseconds since the launch time read from the environment, then queues that
 * window's close. m_bDone keeps every later paint from reporting again.
 */
#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long NowNs()
{
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

} // namespace

CFirstPaintProbe::CFirstPaintProbe(const char* pWindowName, QObject* pParent)
    : QObject(pParent), m_pWindowName(pWindowName)
{
}

bool CFirstPaintProbe::eventFilter(QObject* pWatched, QEvent* pEvent)
{
  if (!m_bDone && pEvent->type() == QEvent::Paint && pWatched->objectName() == QLatin1String(m_pWindowName)) {
    m_bDone = true;
    const char* pLaunch = std::getenv("CALDERWAVE_BENCH_LAUNCH_NS");
    const long long nLaunchNs = pLaunch ? std::atoll(pLaunch) : 0;
    // A missing or zero launch time prints -1.0.
    std::printf("first-paint-ms %.1f\n", nLaunchNs > 0 ? (NowNs() - nLaunchNs) / 1e6 : -1.0);
    std::fflush(stdout);
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    // The zero-delay timer closes the window only after the current paint has been handled. With
    // pWidget as the timer's context, the close is dropped if the widget is deleted first.
    QTimer::singleShot(0, pWidget, [pWidget] { pWidget->close(); });
  }
  // Every event is passed on unchanged; the probe only watches.
  return QObject::eventFilter(pWatched, pEvent);
}
