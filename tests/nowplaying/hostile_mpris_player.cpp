// A hostile media player for the now-playing tests: owns org.mpris.MediaPlayer2.<name> on the session
// bus and answers and announces whatever its mode says, of any D-Bus type, as a broken or malicious
// player would. Nothing is played.
//
//   hostile_mpris_player NAME MODE [ARGUMENT]
//
// Once its GetAll has been answered (the watcher knows it), it sends the mode's signals, then a
// well-formed report of the title "After" (Playing), and stays until it is ended. Modes:
//   getall-metadata-ass | getall-metadata-aiv | getall-metadata-ai   Metadata of the wrong type in GetAll
//   getall-ass | getall-string                                      GetAll's whole reply of the wrong type
//   changed-metadata-ass | changed-metadata-aiv | changed-metadata-ai  the same in PropertiesChanged
//   changed-sass | changed-ss | changed-none | changed-int          PropertiesChanged's arguments wrong
//   fields                                                          every field of Metadata of a wrong type
//   all                       getall-metadata-aiv, then every changed-* mode and fields, one after another
//   track TYPE:VALUE      xesam:trackNumber of D-Bus type x, i, u, t, d or s, then no "After"
//   title TEXT            the title TEXT, then no "After"
//   urltitle "URL TEXT"   the title TEXT of the address URL (xesam:url), then no "After"
//   flood COUNT           COUNT reports alternating between two tracks, as fast as the bus takes them
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <functional>

using StringMap = QMap<QString, QString>;
using IntVariantMap = QMap<int, QDBusVariant>;
Q_DECLARE_METATYPE(StringMap)
Q_DECLARE_METATYPE(IntVariantMap)

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

QVariantMap Track(const QString& strTitle, const QString& strId)
{
  return {{QStringLiteral("xesam:title"), strTitle},
          {QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(strId))}};
}

// A PropertiesChanged of the player's interface with the changed properties given.
QVariantList Changed(const QVariantMap& properties)
{
  return {kPlayer, properties, QStringList()};
}

QVariantList Playing(const QVariantMap& metadata)
{
  return Changed({{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")},
                  {QStringLiteral("Metadata"), metadata}});
}

// Metadata values of the wrong D-Bus type, by the mode's ending.
QVariant WrongMetadata(const QString& strKind)
{
  if (strKind == QStringLiteral("ass"))
    return QVariant::fromValue(StringMap{{QStringLiteral("xesam:title"), QStringLiteral("Bad")}});
  if (strKind == QStringLiteral("aiv"))
    return QVariant::fromValue(IntVariantMap{{1, QDBusVariant(QStringLiteral("Bad"))}});
  return QVariant::fromValue(QList<int>{1, 2, 3});
}

struct Script {
  QVariantList getAll; // the arguments of GetAll's reply
  QList<QVariantList> signalArgs;
  bool bAfter = true;
};

QVariantList GoodGetAll()
{
  return {QVariant::fromValue(
      QVariantMap{{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")},
                  {QStringLiteral("Metadata"), Track(QStringLiteral("Before"), QStringLiteral("/before"))}})};
}

bool MakeScript(const QString& strMode, const QString& strArgument, Script& script)
{
  script.getAll = GoodGetAll();
  if (strMode.startsWith(QStringLiteral("getall-metadata-"))) {
    script.getAll = {
        QVariant::fromValue(QVariantMap{{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")},
                                        {QStringLiteral("Metadata"), WrongMetadata(strMode.mid(16))}})};
  } else if (strMode == QStringLiteral("getall-ass")) {
    script.getAll = {
        QVariant::fromValue(StringMap{{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}})};
  } else if (strMode == QStringLiteral("getall-string")) {
    script.getAll = {QStringLiteral("Playing")};
  } else if (strMode.startsWith(QStringLiteral("changed-metadata-"))) {
    script.signalArgs.append(Changed({{QStringLiteral("Metadata"), WrongMetadata(strMode.mid(17))}}));
  } else if (strMode == QStringLiteral("changed-sass")) {
    script.signalArgs.append(QVariantList{
        kPlayer, QVariant::fromValue(StringMap{{QStringLiteral("Metadata"), QStringLiteral("Bad")}}),
        QStringList()});
  } else if (strMode == QStringLiteral("changed-ss")) {
    script.signalArgs.append(QVariantList{kPlayer, QStringLiteral("Bad")});
  } else if (strMode == QStringLiteral("changed-none")) {
    script.signalArgs.append(QVariantList());
  } else if (strMode == QStringLiteral("changed-int")) {
    script.signalArgs.append(QVariantList{42});
  } else if (strMode == QStringLiteral("fields")) {
    const QVariantMap metadata{
        {QStringLiteral("xesam:title"), 5},
        {QStringLiteral("xesam:artist"), QVariant::fromValue(QList<int>{1, 2})},
        {QStringLiteral("xesam:album"), QVariant::fromValue(QVariantMap{{QStringLiteral("a"), 1}})},
        {QStringLiteral("xesam:trackNumber"), 3.0},
        {QStringLiteral("mpris:length"), QStringLiteral("long")},
        {QStringLiteral("mpris:artUrl"),
         QVariant::fromValue(StringMap{{QStringLiteral("u"), QStringLiteral("v")}})},
        {QStringLiteral("mpris:trackid"), 7}};
    script.signalArgs.append(
        Changed({{QStringLiteral("PlaybackStatus"), 1}, {QStringLiteral("Metadata"), metadata}}));
  } else if (strMode == QStringLiteral("all")) {
    Script bad;
    MakeScript(QStringLiteral("getall-metadata-aiv"), {}, bad);
    script.getAll = bad.getAll;
    for (const char* szMode : {"changed-metadata-ass", "changed-metadata-aiv", "changed-metadata-ai",
                               "changed-sass", "changed-ss", "changed-none", "changed-int", "fields"}) {
      Script one;
      MakeScript(QLatin1String(szMode), {}, one);
      script.signalArgs += one.signalArgs;
    }
  } else if (strMode == QStringLiteral("track")) {
    const QString strType = strArgument.section(QLatin1Char(':'), 0, 0);
    const QString strValue = strArgument.section(QLatin1Char(':'), 1);
    QVariant number;
    if (strType == QStringLiteral("x"))
      number = strValue.toLongLong();
    else if (strType == QStringLiteral("i"))
      number = strValue.toInt();
    else if (strType == QStringLiteral("u"))
      number = strValue.toUInt();
    else if (strType == QStringLiteral("t"))
      number = strValue.toULongLong();
    else if (strType == QStringLiteral("d"))
      number = strValue.toDouble();
    else
      number = strValue;
    QVariantMap metadata = Track(QStringLiteral("Numbered"), QStringLiteral("/numbered"));
    metadata[QStringLiteral("xesam:trackNumber")] = number;
    script.signalArgs.append(Playing(metadata));
    script.bAfter = false;
  } else if (strMode == QStringLiteral("title")) {
    script.signalArgs.append(Playing(Track(strArgument, QStringLiteral("/titled"))));
    script.bAfter = false;
  } else if (strMode == QStringLiteral("urltitle")) {
    QVariantMap metadata = Track(strArgument.section(QLatin1Char(' '), 1), QStringLiteral("/titled"));
    metadata[QStringLiteral("xesam:url")] = strArgument.section(QLatin1Char(' '), 0, 0);
    script.signalArgs.append(Playing(metadata));
    script.bAfter = false;
  } else if (strMode == QStringLiteral("flood")) {
    const int nCount = strArgument.toInt();
    for (int i = 0; i < nCount; ++i)
      script.signalArgs.append(Playing(i % 2 ? Track(QStringLiteral("Flood A"), QStringLiteral("/a"))
                                             : Track(QStringLiteral("Flood B"), QStringLiteral("/b"))));
  } else {
    return false;
  }
  return true;
}

// Answers Properties.GetAll (and Get) with the script's reply, whatever its type.
class CHostileObject : public QDBusVirtualObject {
public:
  CHostileObject(QDBusConnection bus, QVariantList getAll, std::function<void()> onAsked)
      : m_bus(std::move(bus)), m_getAll(std::move(getAll)), m_onAsked(std::move(onAsked))
  {
  }
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
  {
    if (message.interface() != kProperties)
      return false;
    if (message.member() == QStringLiteral("GetAll")) {
      m_bus.send(message.createReply(m_getAll));
      if (m_onAsked)
        m_onAsked();
      return true;
    }
    m_bus.send(message.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("no")));
    return true;
  }

private:
  QDBusConnection m_bus;
  QVariantList m_getAll;
  std::function<void()> m_onAsked;
};

} // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  qDBusRegisterMetaType<StringMap>();
  qDBusRegisterMetaType<IntVariantMap>();
  const QStringList args = app.arguments();
  Script script;
  if (args.size() < 3 || !MakeScript(args.at(2), args.value(3), script)) {
    std::fprintf(stderr, "usage: hostile_mpris_player NAME MODE [ARGUMENT]\n");
    return 2;
  }
  if (script.bAfter)
    script.signalArgs.append(Playing(Track(QStringLiteral("After"), QStringLiteral("/after"))));
  QDBusConnection bus = QDBusConnection::sessionBus();
  qsizetype nNext = 0;
  QTimer sender;
  // Sends a batch per turn of the loop, so that the connection can write them out meanwhile.
  QObject::connect(&sender, &QTimer::timeout, [&] {
    for (int k = 0; k < 500 && nNext < script.signalArgs.size(); ++k, ++nNext) {
      QDBusMessage signal =
          QDBusMessage::createSignal(kPath, kProperties, QStringLiteral("PropertiesChanged"));
      signal.setArguments(script.signalArgs.at(nNext));
      bus.send(signal);
    }
    if (nNext >= script.signalArgs.size()) {
      sender.stop();
      std::printf("sent %lld\n", static_cast<long long>(nNext));
      std::fflush(stdout);
    }
  });
  bool bStarted = false;
  CHostileObject object(bus, script.getAll, [&sender, &bStarted] {
    if (!bStarted)
      QTimer::singleShot(100, &sender, [&sender] { sender.start(0); });
    bStarted = true;
  });
  if (!bus.isConnected() || !bus.registerVirtualObject(kPath, &object) ||
      !bus.registerService(QStringLiteral("org.mpris.MediaPlayer2.") + args.at(1))) {
    std::fprintf(stderr, "hostile_mpris_player: no session bus or the name is taken\n");
    return 1;
  }
  return app.exec();
}
