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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// A track number: a plain integer, or a text of digits, optionally with "/total" (VLC sends text).
int32_t TrackNumberOf(const QVariant& value)
{
  QVariant plain = Unwrap(value);
  if (plain.userType() == QMetaType::QString) {
    const QString strText = plain.toString();
    const qsizetype nSlash = strText.indexOf(QLatin1Char('/'));
    if (nSlash > 0 && UnsignedOf(QVariant(strText.mid(nSlash + 1)), true))
      plain = QVariant(strText.left(nSlash));
  }
  // Only a plain number in range: 2^32 + 7 is no track 7.
  const std::optional<qulonglong> nTrack = UnsignedOf(plain, true);
  if (nTrack && *nTrack >= 1 && *nTrack <= static_cast<qulonglong>(kMaxTrackNumber))
    return static_cast<int32_t>(*nTrack);
  return 0;
}

NowPlaying ParseMetadata(const QVariantMap& metadata)
{
  NowPlaying info;
  QString strTitle = StringOf(metadata.value(QStringLiteral("xesam:title"))).trimmed();
  QString strArtist = StringListOf(metadata.value(QStringLiteral("xesam:artist"))).join(QStringLiteral(", "));
  info.strAlbum = StringOf(metadata.value(QStringLiteral("xesam:album"))).toStdString();
  // The key as MPRIS spells it, else as VLC 3.0 does.
  const QString strTrackKey = QStringLiteral("xesam:trackNumber");
  info.nTrackNumber =
      TrackNumberOf(metadata.contains(strTrackKey) ? metadata.value(strTrackKey)
                                                   : metadata.value(QStringLiteral("xesam:tracknumber")));
  info.strArtUrl = StringOf(metadata.value(QStringLiteral("mpris:artUrl"))).toStdString();
  const std::optional<qulonglong> nLength = UnsignedOf(metadata.value(QStringLiteral("mpris:length")), false);
  if (nLength && *nLength <= static_cast<qulonglong>(std::numeric_limits<int64_t>::max()))
    info.nLengthUs = static_cast<int64_t>(*nLength);
  const QVariant trackId = Unwrap(metadata.value(QStringLiteral("mpris:trackid")));
  if (trackId.userType() == qMetaTypeId<QDBusObjectPath>())
    info.strTrackId = trackId.value<QDBusObjectPath>().path().toStdString();
  else
    info.strTrackId = StringOf(trackId).toStdString();

  if (strArtist.isEmpty() && info.strAlbum.empty() && !strTitle.isEmpty()) {
    // A player names what has no tags by its address: the file name or the stream's last part (an
    // internet radio's 'stream' before its first title) is no song.
    const QString strUrl = StringOf(metadata.value(QStringLiteral("xesam:url")));
    if (!strUrl.isEmpty()) {
      const QUrl url(strUrl);
      const QString strLast = url.fileName(QUrl::FullyDecoded);
      if (strTitle == strUrl || (!strLast.isEmpty() && strTitle == strLast))
        strTitle.clear();
    }
    // Internet radio sends "Artist - Title" as the title: split where that is plain (one separator,
    // a name on each side); anything else stays whole as the title.
    const QString strSeparator = QStringLiteral(" - ");
    const qsizetype nAt = strTitle.indexOf(strSeparator);
    if (nAt > 0 && strTitle.indexOf(strSeparator, nAt + 1) < 0) {
      const QString strLeft = strTitle.left(nAt).trimmed();
      const QString strRight = strTitle.mid(nAt + strSeparator.size()).trimmed();
      if (!strLeft.isEmpty() && !strRight.isEmpty()) {
        strArtist = strLeft;
        strTitle = strRight;
      }
    }
  }
  info.strTitle = strTitle.toStdString();
  info.strArtist = strArtist.toStdString();
  return info;
}

// The bytes of a cover art a file:// address names: a regular file of at most nMaxBytes, opened
// without waiting (a FIFO or a device is never read) and read with one bounded read; null otherwise.
std::shared_ptr<const std::string> ReadCoverBytes(const std::string& strUrl, std::size_t nMaxBytes)
{
  const QUrl url(QString::fromStdString(strUrl));
  if (!url.isLocalFile())
    return nullptr;
  const std::string strFile = url.toLocalFile().toStdString();
  const int nFd = open(strFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (nFd < 0)
    return nullptr;
  struct stat st {};
  std::shared_ptr<std::string> pBytes;
  if (fstat(nFd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
      static_cast<std::size_t>(st.st_size) <= nMaxBytes) {
    auto pRead = std::make_shared<std::string>(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t nDone = 0;
    while (nDone < pRead->size()) {
      const ssize_t n = read(nFd, pRead->data() + nDone, pRead->size() - nDone);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        break;
      nDone += static_cast<std::size_t>(n);
    }
    // A file that grew while read is not taken.
    if (nDone > 0 && nDone <= static_cast<std::size_t>(st.st_size)) {
      pRead->resize(nDone);
      pBytes = std::move(pRead);
    }
  }
  close(nFd);
  return pBytes;
}

// A player's identity from its bus name: the name without an ".instance<n>" suffix (a second copy
// of a player, or a player restarted while its old name lingered, adds one).
QString FamilyOf(const QString& strName)
{
  const qsizetype nAt = strName.lastIndexOf(QStringLiteral(".instance"));
  if (nAt < 0)
    return strName;
  const QString strNumber = strName.mid(nAt + 9);
  if (strNumber.isEmpty())
    return strName;
  for (const QChar c : strNumber)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return strName;
  return strName.left(nAt);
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
        AddName(strName, QString());
    RequestChoice(Clock::now());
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
    RemoveName(strName);
  if (!strNewOwner.isEmpty())
    AddName(strName, strNewOwner);
  RequestChoice(Clock::now());
}

// Learns which connection owns the name; a connection seen for the first time is a new player: its
// process and properties are asked for.
void CNowPlayingWatcher::AddName(const QString& strName, const QString& strGivenOwner)
{
  QDBusConnectionInterface* pBus = m_bus.interface();
  if (!pBus)
    return;
  QString strOwner = strGivenOwner;
  if (strOwner.isEmpty()) {
    const QDBusReply<QString> owner = pBus->serviceOwner(strName);
    if (!owner.isValid() || owner.value().isEmpty())
      return;
    strOwner = owner.value();
  }
  RemoveName(strName); // a name that changed owner without our seeing it leave
  m_names[strName] = strOwner;
  Player& player = m_players[strOwner];
  const bool bNew = player.names.empty();
  player.names.insert(strName);
  const QString strFamily = FamilyOf(strName);
  if (player.strFamily.isEmpty() || strFamily.size() < player.strFamily.size())
    player.strFamily = strFamily;
  if (!bNew)
    return;
  const QDBusReply<uint> pid = pBus->servicePid(strOwner);
  if (pid.isValid())
    player.nProcessId = pid.value();

  QDBusMessage getAll =
      QDBusMessage::createMethodCall(strOwner, kMprisPath, kPropertiesInterface, QStringLiteral("GetAll"));
  getAll << kPlayerInterface;
  auto* pWatch = new QDBusPendingCallWatcher(m_bus.asyncCall(getAll), this);
  connect(pWatch, &QDBusPendingCallWatcher::finished, this, [this, strOwner](QDBusPendingCallWatcher* pCall) {
    pCall->deleteLater();
    const Clock::time_point tArrived = Clock::now();
    const QDBusMessage reply = pCall->reply();
    const auto it = m_players.find(strOwner);
    if (reply.type() != QDBusMessage::ReplyMessage || it == m_players.end())
      return;
    const std::optional<QVariantMap> properties = PropertyMapOf(reply.arguments().value(0));
    if (!properties)
      return;
    ApplyProperties(it->second, *properties, tArrived);
    RequestChoice(tArrived);
  });
}

// A name went away; a connection left without names is a player that left.
void CNowPlayingWatcher::RemoveName(const QString& strName)
{
  const auto name = m_names.find(strName);
  if (name == m_names.end())
    return;
  const auto player = m_players.find(name->second);
  m_names.erase(name);
  if (player == m_players.end())
    return;
  player->second.names.erase(strName);
  if (!player->second.names.empty())
    return;
  Sign(player->second.strFamily, Clock::now());
  m_players.erase(player);
}

void CNowPlayingWatcher::Sign(const QString& strFamily, Clock::time_point t)
{
  Signs& signs = m_signs[strFamily];
  if (signs.tLast == Clock::time_point{} || t - signs.tLast > kBurst)
    signs.tFirst = t;
  signs.tLast = std::max(signs.tLast, t);
}

CNowPlayingWatcher::Clock::time_point CNowPlayingWatcher::FirstSign(const QString& strFamily,
                                                                    Clock::time_point tChange) const
{
  const auto it = m_signs.find(strFamily);
  if (it == m_signs.end())
    return tChange;
  return std::clamp(it->second.tFirst, tChange - kBurst, tChange);
}

// A status or metadata of another type than MPRIS gives them is no report: the player keeps what it
// had. Details without a song (emptied between two songs, or a placeholder) keep the song the player
// had; the same song with new details is no change of song.
void CNowPlayingWatcher::ApplyProperties(Player& player, const QVariantMap& properties,
                                         Clock::time_point tArrived)
{
  const auto status = properties.find(QStringLiteral("PlaybackStatus"));
  if (status != properties.end() && Unwrap(*status).userType() == QMetaType::QString) {
    const bool bPlaying = StringOf(*status) == QStringLiteral("Playing");
    if (bPlaying && !player.bPlaying)
      player.nPlayingSince = ++m_nPlayingOrder;
    if (!bPlaying && player.bPlaying)
      Sign(player.strFamily, tArrived);
    player.bPlaying = bPlaying;
  }
  const auto metadata = properties.find(QStringLiteral("Metadata"));
  if (metadata == properties.end())
    return;
  const std::optional<QVariantMap> fields = PropertyMapOf(*metadata);
  if (!fields)
    return;
  NowPlaying info = ParseMetadata(*fields);
  if (info.strTrackId != player.info.strTrackId)
    Sign(player.strFamily, tArrived);
  if (!info.HasSong() && player.info.HasSong()) {
    Sign(player.strFamily, tArrived);
    return;
  }
  const bool bSameSong = info.SameTrack(player.info);
  // The cover already read stays while the song and its address do; a new one is read when the
  // song is reported (at most once per choice, however fast a player sends addresses).
  if (bSameSong && !info.strArtUrl.empty() && info.strArtUrl == player.info.strArtUrl)
    info.pCover = player.info.pCover;
  if (!bSameSong) {
    Sign(player.strFamily, tArrived);
    player.tSongChanged = tArrived;
  }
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
  const auto it = m_players.find(message.service());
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

void CNowPlayingWatcher::ChooseAgainIn(Clock::duration wait)
{
  m_choiceTimer.start(
      std::max(std::chrono::milliseconds(1), std::chrono::ceil<std::chrono::milliseconds>(wait)));
}

// Picks the player that counts and reports its song when that changed: at the first sign of the
// change, once the new song's details held still; when another player (or none) counts now, at the
// latest event. A player that counted and stopped or left is waited for before none counts; new
// details of the same song are reported as such (the listener keeps the song going).
void CNowPlayingWatcher::Choose()
{
  const Clock::time_point tNow = Clock::now();
  m_tLastChoice = tNow;
  std::vector<Player*> playing;
  for (auto& entry : m_players)
    if (entry.second.bPlaying)
      playing.push_back(&entry.second);
  std::vector<VirtualSinkPlayer> streams;
  if (!playing.empty() && m_query)
    streams = m_query();
  const auto PlaysIntoDevice = [&streams](uint32_t nPid) {
    return nPid != 0 && std::any_of(streams.begin(), streams.end(),
                                    [nPid](const VirtualSinkPlayer& s) { return s.nProcessId == nPid; });
  };
  // A player of a program that is not recorded never counts.
  std::erase_if(playing, [&](const Player* pPlayer) {
    return !IsAllowed(pPlayer->nProcessId, PlaysIntoDevice(pPlayer->nProcessId));
  });
  Player* pChosen = nullptr;
  for (Player* pPlayer : playing) {
    const bool bInto = PlaysIntoDevice(pPlayer->nProcessId);
    const bool bChosenInto = pChosen && PlaysIntoDevice(pChosen->nProcessId);
    // Of one family (two names, or a player back under a new name), the one that plays on counts.
    const bool bBetter =
        !pChosen || bInto > bChosenInto ||
        (bInto == bChosenInto && (pPlayer->strFamily == m_strChosen) > (pChosen->strFamily == m_strChosen)) ||
        (bInto == bChosenInto && (pPlayer->strFamily == m_strChosen) == (pChosen->strFamily == m_strChosen) &&
         pPlayer->nPlayingSince > pChosen->nPlayingSince);
    if (bBetter)
      pChosen = pPlayer;
  }
  if (!pChosen && m_bReported && !m_strChosen.isEmpty()) {
    // The player that counted stopped or left: it may be back at once (a stop between two songs, a
    // restart); until then nothing changes.
    if (!m_bHolding) {
      m_bHolding = true;
      m_tHoldSince = m_tLastArrival;
    }
    if (tNow - m_tHoldSince < kReturnGrace) {
      ChooseAgainIn(m_tHoldSince + kReturnGrace - tNow);
      return;
    }
  }
  const QString strChosen = pChosen ? pChosen->strFamily : QString();
  if (pChosen && !pChosen->info.strArtUrl.empty() && !pChosen->info.pCover) {
    // Read while it exists: players delete a temporary cover at the next song.
    pChosen->info.pCover = ReadCoverBytes(pChosen->info.strArtUrl, kMaxCoverBytes);
  }
  NowPlaying info = pChosen ? pChosen->info : NowPlaying{};
  const bool bSamePlayer = m_bReported && strChosen == m_strChosen;
  if (bSamePlayer && pChosen && !info.SameTrack(m_current)) {
    // A new song: once its details hold still (or its change is old enough).
    const Clock::time_point tFirst = FirstSign(strChosen, pChosen->tSongChanged);
    const Clock::time_point tReady = std::min(pChosen->tSongChanged + kSettle, tFirst + kBurst);
    if (tNow < tReady) {
      ChooseAgainIn(tReady - tNow);
      return;
    }
  }
  Clock::time_point tReport = m_tLastArrival;
  if (bSamePlayer && pChosen)
    tReport = FirstSign(strChosen, pChosen->tSongChanged);
  else if (!pChosen && m_bHolding)
    tReport = m_tHoldSince;
  m_bHolding = false;
  if (bSamePlayer && info.SameTrack(m_current)) {
    if (info.SameDetails(m_current))
      return;
    // Later details of the same song (a cover, the album, a track number): no change of song.
    tReport = tNow;
  }
  int64_t nLatencyUs = 0;
  if (pChosen) {
    for (const VirtualSinkPlayer& stream : streams)
      if (stream.nProcessId == pChosen->nProcessId || streams.size() == 1)
        nLatencyUs = std::max(nLatencyUs, stream.nLatencyUs);
  }
  m_strChosen = strChosen;
  m_current = std::move(info);
  m_bReported = true;
  if (m_listener)
    m_listener(m_current, tReport, nLatencyUs);
}
