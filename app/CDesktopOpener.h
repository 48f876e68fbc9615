#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

// Opens files, folders and pages with the desktop's programs, and says so in the window when the
// desktop has no program for them (no xdg-open, no handler): a notice, and a small box that shows
// the path, selectable, with a button that copies it. UI thread.
class CDesktopOpener : public QObject {
  Q_OBJECT
public:
  // How a URL is handed to the desktop (QDesktopServices::openUrl unless a test sets another).
  using OpenFunction = std::function<bool(const QUrl&)>;

  explicit CDesktopOpener(QWidget& window);

  // strWhat names what is opened, as it stands in a sentence ("the output folder").
  // Opens the file or page; false (after saying so) when nothing could.
  bool Open(const QUrl& url, const QString& strWhat);
  // Shows the file selected in the file manager (org.freedesktop.FileManager1 on the session bus),
  // else opens its folder.
  bool ShowInFolder(const QString& strFile);
  // Says that strWhat at strPath cannot be opened: the notice and the box with the path.
  void ReportCannotOpen(const QString& strWhat, const QString& strPath);

  void SetOpenFunction(OpenFunction open) { m_open = std::move(open); }
  // The session bus by default; a test gives its private one (or a disconnected one).
  void SetConnection(const QDBusConnection& connection) { m_connection = connection; }

Q_SIGNALS:
  // Something could not be opened: short and whole text for the window's notice line.
  void Notice(const QString& strShort, const QString& strFull);

private:
  QWidget& m_window;
  OpenFunction m_open;
  std::optional<QDBusConnection> m_connection;
};
