#include "CDesktopNotifications.h"

#include "CCalderwaveDlg.h"
#include "CRecordingLog.h"
#include "CSchedule.h"
#include "TrackNotices.h"
#include "RecorderSettings.h"

#include <QDBusMessage>
#include <QLocale>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

CDesktopNotifications::CDesktopNotifications(CCalderwaveDlg& window) : QObject(&window), m_window(window)
{
  ConnectTo(window);
}

CDesktopNotifications::CDesktopNotifications(CCalderwaveDlg& window, const QDBusConnection& connection)
    : QObject(&window), m_window(window), m_connection(connection)
{
  ConnectTo(window);
}

void CDesktopNotifications::ConnectTo(CCalderwaveDlg& window)
{
  connect(&window.Schedule(), &CSchedule::RecordingStarted, this, [this] {
    const QString strStop = QLocale().toString(m_window.Schedule().ScheduleStop(), QLocale::ShortFormat);
    Notify(tr("Scheduled recording started"), tr("Recording until %1.").arg(strStop), EUrgency::Normal);
  });
  connect(&window.Schedule(), &CSchedule::RecordingStopped, this, [this] {
    Notify(tr("Scheduled recording stopped"),
           tr("The tracks are in %1").arg(QString::fromStdString(Settings().SavedFold())), EUrgency::Normal);
  });
  connect(&window, &CCalderwaveDlg::RecordingFailed, this,
          [this](const QString& strText) { Notify(tr("Recording failed"), strText, EUrgency::Critical); });
  // Each kept track, when the user asked for it in Options (off by default).
  connect(&window.Recordings(), &CRecordingLog::TrackFinished, this, [this](const CRecording& recording) {
    if (recording.eEnd != CRecording::EEnd::Kept || Settings().IsNotifyTrackDone.load() == 0)
      return;
    const TrackNotices::CText text = TrackNotices::FinishedNotification(recording);
    // The body may be read as markup by the service: a title is another program's text.
    Notify(text.strShort, text.strFull.toHtmlEscaped(), EUrgency::Low);
  });
  connect(&window, &CCalderwaveDlg::DeviceErrorShown, this,
          [this](const QString& strText) { Notify(tr("Sound device error"), strText, EUrgency::Critical); });
}

bool CDesktopNotifications::Notify(const QString& strSummary, const QString& strBody, EUrgency eUrgency)
{
  if (!m_connection)
    m_connection = QDBusConnection::sessionBus();
  if (!m_connection->isConnected())
    return false;
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(eUrgency)));
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("calderwave"));
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's)
  message << tr("Calderwave") << 0u << QStringLiteral("calderwave") << strSummary << strBody << QStringList()
          << hints << -1;
  // Sent without waiting: the answer (the notice's id, or an error when no service runs) is dropped.
  return m_connection->send(message);
}
