#pragma once

// The MPRIS player interface of the fake media player used by the now-playing tests.

#include <QDBusAbstractAdaptor>
#include <QString>
#include <QVariantMap>

// org.mpris.MediaPlayer2.Player with the two properties the recorder reads. Property changes are
// announced by the owner with PropertiesChanged.
class CFakePlayerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
  Q_PROPERTY(QVariantMap Metadata READ Metadata)
public:
  explicit CFakePlayerAdaptor(QObject* pParent) : QDBusAbstractAdaptor(pParent) {}
  QString PlaybackStatus() const { return m_strStatus; }
  QVariantMap Metadata() const { return m_metadata; }

  QString m_strStatus = QStringLiteral("Stopped");
  QVariantMap m_metadata;
};
