// The MPRIS watcher: players on the session bus, their status and track details, and the choice of
// the one whose track the recording follows.
#include "CNowPlayingWatcher.h"

#include "RecorderSettings.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

namespace {

const QString kMprisPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kMprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

// The D-Bus signature of a property map, as GetAll and PropertiesChanged send it, and of Metadata.
constexpr const char* kPropertyMapSignature = "a{sv}";
constexpr qlonglong kMaxTrackNumber = std::numeric_limits<int32_t>::max();

// A value from a variant map, unwrapped from a D-Bus variant.
QVariant Unwrap(const QVariant& value)
{
  if (value.userType() == qMetaTypeId<QDBusVariant>())
    return value.value<QDBusVariant>().variant();
  return value;
}

// The map of a property map (a{sv}); nothing for a value of any other type. The signature is
// checked before the cast: reading another type as a{sv} is not safe.
std::optional<QVariantMap> PropertyMapOf(const QVariant& value)
{
  const QVariant plain = Unwrap(value);
  if (plain.userType() == qMetaTypeId<QDBusArgument>()) {
    const QDBusArgument argument = plain.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String(kPropertyMapSignature))
      return std::nullopt;
    return qdbus_cast<QVariantMap>(argument);
  }
  if (plain.userType() == QMetaType::QVariantMap)
    return plain.toMap();
  return std::nullopt;
}

// A string value; empty for a value of any other type.
QString StringOf(const QVariant& value)
{
  const QVariant plain = Unwrap(value);
  return plain.userType() == QMetaType::QString ? plain.toString() : QString();
}

// A string or a list of strings (as); empty for anything else.
QStringList StringListOf(const QVariant& value)
{
  const QVariant plain = Unwrap(value);
  if (plain.userType() == QMetaType::QString)
    return {plain.toString()};
  if (plain.userType() == QMetaType::QStringList)
    return plain.toStringList();
  if (plain.userType() == qMetaTypeId<QDBusArgument>()) {
    const QDBusArgument argument = plain.value<QDBusArgument>();
    if (argument.currentSignature() == QLatin1String("as"))
      return qdbus_cast<QStringList>(argument);
  }
  return {};
}

// An integer of any D-Bus integer type, or a text of decimal digits only; nothing for anything else
// (a fraction, a sign in a text, spaces, a value beyond 64 bits).
std::optional<qulonglong> UnsignedOf(const QVariant& value, bool bText)
{
  const QVariant plain = Unwrap(value);
  switch (plain.userType()) {
  case QMetaType::UChar:
  case QMetaType::UShort:
  case QMetaType::UInt:
  case QMetaType::ULongLong:
    return plain.toULongLong();
  case QMetaType::Short:
  case QMetaType::Int:
  case QMetaType::LongLong: {
    const qlonglong nValue = plain.toLongLong();
    return nValue < 0 ? std::nullopt : std::optional<qulonglong>(static_cast<qulonglong>(nValue));
  }
  case QMetaType::QString: {
    const QString strText = plain.toString();
    if (!bText || strText.isEmpty() || strText.size() > 19)
      return std::nullopt;
    for (const QChar c : strText)
      if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return std::nullopt;
    return strText.toULongLong();
  }
  default:
    return std::nullopt;
  }
}

NowPlaying ParseMetadata(const QVariantMap& metadata)
{
  NowPlaying info;
  info.strTitle = StringOf(metadata.value(QStringLiteral("xesam:title"))).toStdString();
  info.strArtist =
      StringListOf(metadata.value(QStringLiteral("xesam:artist"))).join(QStringLiteral(", ")).toStdString();
  info.strAlbum = StringOf(metadata.value(QStringLiteral("xesam:album"))).toStdString();
  // Only a plain number in range: 2^32 + 7 is no track 7.
  const std::optional<qulonglong> nTrack =
      UnsignedOf(metadata.value(QStringLiteral("xesam:trackNumber")), true);
  if (nTrack && *nTrack >= 1 && *nTrack <= static_cast<qulonglong>(kMaxTrackNumber))
    info.nTrackNumber = static_cast<int32_t>(*nTrack);
  info.strArtUrl = StringOf(metadata.value(QStringLiteral("mpris:artUrl"))).toStdString();
  const std::optional<qulonglong> nLength = UnsignedOf(metadata.value(QStringLiteral("mpris:length")), false);
  if (nLength && *nLength <= static_cast<qulonglong>(std::numeric_limits<int64_t>::max()))
    info.nLengthUs = static_cast<int64_t>(*nLength);
  const QVariant trackId = Unwrap(metadata.value(QStringLiteral("mpris:trackid")));
  if (trackId.userType() == qMetaTypeId<QDBusObjectPath>())
    info.strTrackId = trackId.value<QDBusObjectPath>().path().toStdString();
  else
    info.strTrackId = StringOf(trackId).toStdString();
  return info;
}

} // namespace

CNowPlayingWatcher::CNowPlayingWatcher(QDBusConnection bus, Listener listener, PlayerQuery query,
                                       QObject* pParent)
    : QObject(pParent), m_bus(std::move(bus)), m_listener(std::move(listener)), m_query(std::move(query))
{
  m_choiceTimer.setSingleShot(true);
  connect(&m_choiceTimer, &QTimer::timeout, this, &CNowPlayingWatcher::Choose);
}

CNowPlayingWatcher::~CNowPlayingWatcher() = default;

CNowPlayingWatcher::PlayerQuery CNowPlayingWatcher::DefaultQuery()
{
  return [] { return QueryVirtualSinkPlayers(); };
}

void CNowPlayingWatcher::SetRecordSource(int32_t nSource, std::vector<std::string> programs,
                                         ProgramOfProcess programOf)
{
  m_nRecordSource = nSource;
  m_recordPrograms = std::move(programs);
  m_programOf = std::move(programOf);
  if (m_bReported)
    RequestChoice(Clock::now());
}

CNowPlayingWatcher::ProgramOfProcess CNowPlayingWatcher::DefaultProgramOf()
{
  return [](uint32_t nProcessId) -> std::string {
    if (nProcessId == 0)
      return {};
    std::error_code error;
    const std::filesystem::path exe =
        std::filesystem::read_symlink("/proc/" + std::to_string(nProcessId) + "/exe", error);
    if (error)
      return {};
    // A program whose file was replaced while it runs (an update) keeps its name.
    std::string strName = exe.filename().string();
    if (strName.ends_with(" (deleted)"))
      strName.resize(strName.size() - 10);
    return strName;
  };
}

bool CNowPlayingWatcher::IsAllowed(uint32_t nProcessId, bool bPlaysIntoDevice) const
{
  const bool bOnly = m_nRecordSource == RecorderSettings::kSourceOnly;
  if ((!bOnly && m_nRecordSource != RecorderSettings::kSourceExcept) || bPlaysIntoDevice)
    return true;
  const std::string strProgram = m_programOf ? m_programOf(nProcessId) : std::string();
  // A process is known by its binary: a choice of one program it runs ("electron/Discord") names it.
  const bool bNamed =
      !strProgram.empty() &&
      std::any_of(m_recordPrograms.begin(), m_recordPrograms.end(), [&](const std::string& strChosen) {
        return strChosen == strProgram ||
               (strChosen.size() > strProgram.size() && strChosen.starts_with(strProgram) &&
                strChosen[strProgram.size()] == '/');
      });
  return bOnly ? bNamed : !bNamed;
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
  RequestChoice(Clock::now());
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
    const Clock::time_point tArrived = Clock::now();
    const QDBusMessage reply = pCall->reply();
    const auto it = m_players.find(strName);
    if (reply.type() != QDBusMessage::ReplyMessage || it == m_players.end())
      return;
    const std::optional<QVariantMap> properties = PropertyMapOf(reply.arguments().value(0));
    if (!properties)
      return;
    ApplyProperties(it->second, *properties, tArrived);
    RequestChoice(tArrived);
  });
}

// A status or metadata of another type than MPRIS gives them is no report: the player keeps what it
// had.
void CNowPlayingWatcher::ApplyProperties(Player& player, const QVariantMap& properties,
                                         Clock::time_point tArrived)
{
  const auto status = properties.find(QStringLiteral("PlaybackStatus"));
  if (status != properties.end() && Unwrap(*status).userType() == QMetaType::QString) {
    const bool bPlaying = StringOf(*status) == QStringLiteral("Playing");
    if (bPlaying && !player.bPlaying)
      player.nPlayingSince = ++m_nPlayingOrder;
    if (bPlaying != player.bPlaying)
      player.tChanged = tArrived;
    player.bPlaying = bPlaying;
  }
  const auto metadata = properties.find(QStringLiteral("Metadata"));
  if (metadata == properties.end())
    return;
  const std::optional<QVariantMap> fields = PropertyMapOf(*metadata);
  if (!fields)
    return;
  NowPlaying info = ParseMetadata(*fields);
  if (!info.SameTrack(player.info))
    player.tChanged = tArrived;
  player.info = std::move(info);
}

// UI thread: a player's properties changed; the moment of arrival is the moment of the report.
void CNowPlayingWatcher::OnPropertiesChanged(const QDBusMessage& message)
{
  const Clock::time_point tArrived = Clock::now();
  // (interface, changed properties, invalidated names): each argument is checked for its type.
  const QList<QVariant> args = message.arguments();
  if (args.size() < 2 || StringOf(args.at(0)) != kPlayerInterface)
    return;
  const auto it = std::find_if(m_players.begin(), m_players.end(),
                               [&](const auto& entry) { return entry.second.strOwner == message.service(); });
  if (it == m_players.end())
    return;
  const std::optional<QVariantMap> changed = PropertyMapOf(args.at(1));
  if (!changed)
    return;
  ApplyProperties(it->second, *changed, tArrived);
  RequestChoice(tArrived);
}

void CNowPlayingWatcher::RequestChoice(Clock::time_point tArrived)
{
  m_tLastArrival = std::max(m_tLastArrival, tArrived);
  if (m_choiceTimer.isActive())
    return; // the waiting choice sees this too
  const Clock::time_point tNext = m_tLastChoice + kChoiceInterval;
  const Clock::time_point tNow = Clock::now();
  if (tNow >= tNext) {
    Choose();
    return;
  }
  m_choiceTimer.start(std::chrono::ceil<std::chrono::milliseconds>(tNext - tNow));
}

// Picks the player that counts and reports its track when that changed: at the moment its track
// changed, or, when another player (or none) counts now, at the latest event.
void CNowPlayingWatcher::Choose()
{
  m_tLastChoice = Clock::now();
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
  // A player of a program that is not recorded never counts.
  std::erase_if(playing, [&](const std::pair<const QString, Player>* pEntry) {
    return !IsAllowed(pEntry->second.nProcessId, PlaysIntoDevice(pEntry->second.nProcessId));
  });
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
  const Clock::time_point tReport =
      pChosen && m_bReported && strChosen == m_strChosen ? pChosen->second.tChanged : m_tLastArrival;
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
