// The MPRIS watcher: players on the session bus, their status and track details, and the choice of
// the one whose track the recording follows.
#include "CNowPlayingWatcher.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

const QString kMprisPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kMprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

// A value from a variant map, unwrapped from a D-Bus variant and, for maps, from its argument.
QVariant Unwrap(const QVariant& value)
{
  if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    return value.value<QDBusVariant>().variant();
  return value;
}

QVariantMap ToMap(const QVariant& value)
{
  const QVariant plain = Unwrap(value);
  if (plain.userType() == qMetaTypeId<QDBusArgument>())
    return qdbus_cast<QVariantMap>(plain.value<QDBusArgument>());
  return plain.toMap();
}

QStringList ToStringList(const QVariant& value)
{
  const QVariant plain = Unwrap(value);
  if (plain.userType() == qMetaTypeId<QDBusArgument>())
    return qdbus_cast<QStringList>(plain.value<QDBusArgument>());
  if (plain.userType() == QMetaType::QString)
    return {plain.toString()};
  return plain.toStringList();
}

NowPlaying ParseMetadata(const QVariantMap& metadata)
{
  NowPlaying info;
  info.strTitle = Unwrap(metadata.value(QStringLiteral("xesam:title"))).toString().toStdString();
  info.strArtist =
      ToStringList(metadata.value(QStringLiteral("xesam:artist"))).join(QStringLiteral(", ")).toStdString();
  info.strAlbum = Unwrap(metadata.value(QStringLiteral("xesam:album"))).toString().toStdString();
  info.nTrackNumber = std::max(0, Unwrap(metadata.value(QStringLiteral("xesam:trackNumber"))).toInt());
  info.strArtUrl = Unwrap(metadata.value(QStringLiteral("mpris:artUrl"))).toString().toStdString();
  info.nLengthUs =
      std::max<qlonglong>(0, Unwrap(metadata.value(QStringLiteral("mpris:length"))).toLongLong());
  const QVariant trackId = Unwrap(metadata.value(QStringLiteral("mpris:trackid")));
  if (trackId.userType() == qMetaTypeId<QDBusObjectPath>())
    info.strTrackId = trackId.value<QDBusObjectPath>().path().toStdString();
  else
    info.strTrackId = trackId.toString().toStdString();
  return info;
}

} // namespace

CNowPlayingWatcher::CNowPlayingWatcher(QDBusConnection bus, Listener listener, PlayerQuery query,
                                       QObject* pParent)
    : QObject(pParent), m_bus(std::move(bus)), m_listener(std::move(listener)), m_query(std::move(query))
{
}

CNowPlayingWatcher::~CNowPlayingWatcher() = default;

CNowPlayingWatcher::PlayerQuery CNowPlayingWatcher::DefaultQuery()
{
  return [] { return QueryVirtualSinkPlayers(); };
}

bool CNowPlayingWatcher::Start()
{
  if (!m_bus.isConnected())
    return false;
  m_bus.connect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                SLOT(OnNameOwnerChanged(QString, QString, QString)));
  // Any sender: the slot keeps only the players it knows by their unique names.
  m_bus.connect(QString(), kMprisPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                SLOT(OnPropertiesChanged(QDBusMessage)));
  const QDBusMessage list =
      QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, QStringLiteral("ListNames"));
  auto* pWatch = new QDBusPendingCallWatcher(m_bus.asyncCall(list), this);
  connect(pWatch, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* pCall) {
    pCall->deleteLater();
    const QDBusPendingReply<QStringList> reply = *pCall;
    if (reply.isError())
      return;
    for (const QString& strName : reply.value())
      if (strName.startsWith(kMprisPrefix))
        AddPlayer(strName, QString());
  });
  return true;
}

// UI thread: a player appeared or went away (or changed owner).
void CNowPlayingWatcher::OnNameOwnerChanged(const QString& strName, const QString& strOldOwner,
                                            const QString& strNewOwner)
{
  if (!strName.startsWith(kMprisPrefix))
    return;
  if (!strOldOwner.isEmpty())
    m_players.erase(strName);
  if (!strNewOwner.isEmpty())
    AddPlayer(strName, strNewOwner);
  Choose(Clock::now());
}

// Learns a player's owner, process and properties, each by an asynchronous call.
void CNowPlayingWatcher::AddPlayer(const QString& strName, const QString& strOwner)
{
  Player& player = m_players[strName];
  player.strOwner = strOwner;
  QDBusConnectionInterface* pBus = m_bus.interface();
  if (!pBus)
    return;
  if (strOwner.isEmpty()) {
    const QDBusReply<QString> owner = pBus->serviceOwner(strName);
    if (owner.isValid())
      player.strOwner = owner.value();
  }
  const QDBusReply<uint> pid = pBus->servicePid(strName);
  if (pid.isValid())
    player.nProcessId = pid.value();

  QDBusMessage getAll =
      QDBusMessage::createMethodCall(strName, kMprisPath, kPropertiesInterface, QStringLiteral("GetAll"));
  getAll << kPlayerInterface;
  auto* pWatch = new QDBusPendingCallWatcher(m_bus.asyncCall(getAll), this);
  connect(pWatch, &QDBusPendingCallWatcher::finished, this, [this, strName](QDBusPendingCallWatcher* pCall) {
    pCall->deleteLater();
    const QDBusPendingReply<QVariantMap> reply = *pCall;
    const auto it = m_players.find(strName);
    if (reply.isError() || it == m_players.end())
      return;
    ApplyProperties(it->second, reply.value());
    Choose(Clock::now());
  });
}

void CNowPlayingWatcher::ApplyProperties(Player& player, const QVariantMap& properties)
{
  const auto status = properties.find(QStringLiteral("PlaybackStatus"));
  if (status != properties.end()) {
    const bool bPlaying = Unwrap(*status).toString() == QStringLiteral("Playing");
    if (bPlaying && !player.bPlaying)
      player.nPlayingSince = ++m_nPlayingOrder;
    player.bPlaying = bPlaying;
  }
  const auto metadata = properties.find(QStringLiteral("Metadata"));
  if (metadata != properties.end())
    player.info = ParseMetadata(ToMap(*metadata));
}

// UI thread: a player's properties changed; the moment of arrival is the moment of the report.
void CNowPlayingWatcher::OnPropertiesChanged(const QDBusMessage& message)
{
  const Clock::time_point tReport = Clock::now();
  const QList<QVariant> args = message.arguments();
  if (args.size() < 2 || args.at(0).toString() != kPlayerInterface)
    return;
  const auto it = std::find_if(m_players.begin(), m_players.end(),
                               [&](const auto& entry) { return entry.second.strOwner == message.service(); });
  if (it == m_players.end())
    return;
  ApplyProperties(it->second, ToMap(args.at(1)));
  Choose(tReport);
}

// Picks the player that counts and reports its track when that changed.
void CNowPlayingWatcher::Choose(Clock::time_point tReport)
{
  std::vector<const std::pair<const QString, Player>*> playing;
  for (const auto& entry : m_players)
    if (entry.second.bPlaying)
      playing.push_back(&entry);
  std::vector<VirtualSinkPlayer> streams;
  if (!playing.empty() && m_query)
    streams = m_query();
  const auto PlaysIntoDevice = [&streams](uint32_t nPid) {
    return nPid != 0 && std::any_of(streams.begin(), streams.end(),
                                    [nPid](const VirtualSinkPlayer& s) { return s.nProcessId == nPid; });
  };
  const std::pair<const QString, Player>* pChosen = nullptr;
  for (const auto* pEntry : playing) {
    const bool bBetter =
        !pChosen ||
        PlaysIntoDevice(pEntry->second.nProcessId) > PlaysIntoDevice(pChosen->second.nProcessId) ||
        (PlaysIntoDevice(pEntry->second.nProcessId) == PlaysIntoDevice(pChosen->second.nProcessId) &&
         pEntry->second.nPlayingSince > pChosen->second.nPlayingSince);
    if (bBetter)
      pChosen = pEntry;
  }
  const QString strChosen = pChosen ? pChosen->first : QString();
  const NowPlaying info = pChosen ? pChosen->second.info : NowPlaying{};
  if (m_bReported && strChosen == m_strChosen && info.SameTrack(m_current)) {
    m_current = info; // art or length may have come later
    return;
  }
  int64_t nLatencyUs = 0;
  if (pChosen) {
    for (const VirtualSinkPlayer& stream : streams)
      if (stream.nProcessId == pChosen->second.nProcessId || streams.size() == 1)
        nLatencyUs = std::max(nLatencyUs, stream.nLatencyUs);
  }
  m_strChosen = strChosen;
  m_current = info;
  m_bReported = true;
  if (m_listener)
    m_listener(m_current, tReport, nLatencyUs);
}
