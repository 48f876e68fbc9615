#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

class CCalderwaveDlg;

// Tells the desktop what happens while nobody looks at the window: a scheduled recording started or
// stopped, a recording failed, a sound device reported an error. The notices go to the desktop's
// notification service (org.freedesktop.Notifications on the session bus), so they appear with or
// without a tray icon; without a bus or a service nothing happens. UI thread; never waits for the
// service's answer.
class CDesktopNotifications : public QObject {
  Q_OBJECT
public:
  enum class EUrgency : uchar { Low = 0, Normal = 1, Critical = 2 };

  // Notices on the session bus, connected when the first one is sent.
  explicit CDesktopNotifications(CCalderwaveDlg& window);
  // Notices on the given connection.
  CDesktopNotifications(CCalderwaveDlg& window, const QDBusConnection& connection);

  // Sends one notice; false when no bus is connected.
  bool Notify(const QString& strSummary, const QString& strBody, EUrgency eUrgency);

private:
  void ConnectTo(CCalderwaveDlg& window);

  CCalderwaveDlg& m_window;
  std::optional<QDBusConnection> m_connection; // none until the first notice on the session bus
};
