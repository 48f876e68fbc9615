// A fake media player for the now-playing tests: owns org.mpris.MediaPlayer2.<name> on the session
// bus, plays a sequence of tones into the virtual device through pacat, and announces each tone as a
// new track (PropertiesChanged on Metadata).
//
//   fake_mpris_player NAME GAP_SECONDS TONE_SECONDS "Title|Artist|Album|FrequencyHz" ...
//
// Between tones GAP_SECONDS of digital silence are played (0: none, the tones meet gaplessly).
// Exits 0 after the last tone. Set in the environment:
//   FAKE_PLAYER_LEAD_SECONDS       how far ahead of real time it writes, which is how much its stream
//                                  buffers (default 0.1; 2 plays like paplay with the server's usual
//                                  buffer)
//   FAKE_PLAYER_ANNOUNCE           "written" (default): a title is announced when its first sample is
//                                  written; "heard": when it is heard (the lead later, but for the
//                                  first title, which plays at once)
//   FAKE_PLAYER_CROSSFADE_SECONDS  the tones overlap this long, one fading out as the next fades in
//                                  (linear; the gap is then ignored); a title begins where its fade-in
//                                  begins
//   FAKE_PLAYER_HABIT              what real players do around a change of title (default: plain, one
//                                  report with everything):
//     burst        a new track id with the old title, then an empty title and artist, then the full
//                  metadata without cover, then the cover 0.4 s later
//     flap         Stopped, then 50 ms later Playing with the new title
//     early        each title after the first announced 1.5 s before it is written
//     late         each title after the first announced 0.6 s after it is written (radio)
//     vanish       leaves the bus at each change and comes back 0.3 s later on a new connection
//                  under a new instance name (.instance<n>), with a new track id
//     twonames     owns a second name, NAME.instance<pid>, on the same connection
//     tempcover    the cover is a temporary file, deleted as the next title is announced
//     stringtrack  the track number as "xesam:tracknumber", a text (VLC 3.0)
#include "CFakePlayerAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRateHz = 44100;

struct Title {
  QVariantMap metadata;
  qint64 nStartFrame = 0; // where its first sample (or its fade-in) begins
};

double EnvSeconds(const char* szName, double dDefault)
{
  bool bOk = false;
  const double d = qEnvironmentVariable(szName).toDouble(&bOk);
  return bOk && d >= 0 ? d : dDefault;
}

void Announce(QDBusConnection& bus, CFakePlayerAdaptor& adaptor, const QVariantMap& changed)
{
  QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/mpris/MediaPlayer2"),
                                                   QStringLiteral("org.freedesktop.DBus.Properties"),
                                                   QStringLiteral("PropertiesChanged"));
  signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
  bus.send(signal);
  (void)adaptor;
}

} // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 5) {
    std::fprintf(stderr,
                 "usage: fake_mpris_player NAME GAP_SECONDS TONE_SECONDS TITLE|ARTIST|ALBUM|HZ ...\n");
    return 2;
  }
  const double dGap = args.at(2).toDouble();
  const double dTone = args.at(3).toDouble();
  const double dLead = std::max(0.04, EnvSeconds("FAKE_PLAYER_LEAD_SECONDS", 0.1));
  const double dFade = EnvSeconds("FAKE_PLAYER_CROSSFADE_SECONDS", 0.0);
  const bool bHeard = qEnvironmentVariable("FAKE_PLAYER_ANNOUNCE") == QStringLiteral("heard");
  const QString strHabit = qEnvironmentVariable("FAKE_PLAYER_HABIT");
  const auto nToneFrames = static_cast<qint64>(dTone * kRateHz);
  const auto nFadeFrames = std::min(nToneFrames / 2, static_cast<qint64>(dFade * kRateHz));
  const qint64 nStep =
      nFadeFrames > 0 ? nToneFrames - nFadeFrames : nToneFrames + static_cast<qint64>(dGap * kRateHz);
  // The whole programme, rendered before playing: each tone at its place, faded where tones overlap.
  std::vector<Title> titles;
  std::vector<double> mix;
  for (int i = 4; i < args.size(); ++i) {
    const QStringList parts = args.at(i).split(QLatin1Char('|'));
    if (parts.size() != 4)
      return 2;
    Title title;
    title.metadata[QStringLiteral("mpris:trackid")] =
        QVariant::fromValue(QDBusObjectPath(QStringLiteral("/fake/track/%1").arg(i - 3)));
    title.metadata[QStringLiteral("xesam:title")] = parts.at(0);
    title.metadata[QStringLiteral("xesam:artist")] = QStringList{parts.at(1)};
    title.metadata[QStringLiteral("xesam:album")] = parts.at(2);
    if (strHabit == QStringLiteral("stringtrack"))
      title.metadata[QStringLiteral("xesam:tracknumber")] = QString::number(i - 3);
    else
      title.metadata[QStringLiteral("xesam:trackNumber")] = i - 3;
    title.metadata[QStringLiteral("mpris:length")] = static_cast<qlonglong>(dTone * 1e6);
    title.nStartFrame = static_cast<qint64>(titles.size()) * nStep;
    const bool bFirst = titles.empty();
    const bool bLast = i + 1 == args.size();
    const double dFrequencyHz = parts.at(3).toDouble();
    mix.resize(static_cast<size_t>(title.nStartFrame + nToneFrames), 0.0);
    for (qint64 k = 0; k < nToneFrames; ++k) {
      double dGain = 1.0;
      if (nFadeFrames > 0 && !bFirst && k < nFadeFrames)
        dGain = static_cast<double>(k) / nFadeFrames;
      if (nFadeFrames > 0 && !bLast && k >= nToneFrames - nFadeFrames)
        dGain = static_cast<double>(nToneFrames - k) / nFadeFrames;
      mix[static_cast<size_t>(title.nStartFrame + k)] +=
          dGain * std::sin(2 * M_PI * dFrequencyHz * static_cast<double>(k) / kRateHz);
    }
    titles.push_back(title);
  }
  mix.resize(mix.size() + kRateHz / 2, 0.0); // a last half second of silence

  // The player's presence on the bus: a connection with the object and its names. A player that
  // leaves and comes back does so on a new connection, as a restarted player would.
  QTemporaryDir covers;
  int nConnection = 0;
  QString strConnection;
  std::unique_ptr<QObject> pRoot;
  CFakePlayerAdaptor* pAdaptor = nullptr;
  QVariantMap gone; // what the player played when it left
  const QString strService = QStringLiteral("org.mpris.MediaPlayer2.") + args.at(1);
  const auto Bus = [&] { return QDBusConnection(strConnection); };
  const auto Appear = [&](const QString& strName) {
    strConnection = QStringLiteral("fake%1").arg(++nConnection);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, strConnection);
    QVariantMap metadata;
    QString strStatus = QStringLiteral("Stopped");
    if (pAdaptor) {
      metadata = pAdaptor->m_metadata;
      strStatus = pAdaptor->m_strStatus;
    } else {
      metadata = gone;
    }
    pRoot = std::make_unique<QObject>();
    pAdaptor = new CFakePlayerAdaptor(pRoot.get());
    pAdaptor->m_metadata = metadata;
    pAdaptor->m_strStatus = strStatus;
    bool bOk = bus.isConnected() &&
               bus.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), pRoot.get()) &&
               bus.registerService(strName);
    if (bOk && strHabit == QStringLiteral("twonames"))
      bOk = bus.registerService(strService +
                                QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid()));
    return bOk;
  };
  const auto Vanish = [&] {
    gone = pAdaptor->m_metadata;
    QDBusConnection::disconnectFromBus(strConnection);
    pRoot.reset();
    pAdaptor = nullptr;
  };
  if (!Appear(strService)) {
    std::fprintf(stderr, "fake_mpris_player: no session bus or the name is taken\n");
    return 1;
  }
  const auto Send = [&](const QVariantMap& changed) {
    QDBusConnection bus = Bus();
    Announce(bus, *pAdaptor, changed);
  };

  // pacat's stream carries this process's id, as a player's own stream would; its buffer holds the lead.
  QProcess pacat;
  pacat.start(
      QStringLiteral("pacat"),
      {QStringLiteral("--playback"), QStringLiteral("--device=brindlecast_recorder"), QStringLiteral("--raw"),
       QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
       QStringLiteral("--latency-msec=%1").arg(static_cast<int>(dLead * 1000)),
       QStringLiteral("--property=application.process.id=%1").arg(QCoreApplication::applicationPid())});
  if (!pacat.waitForStarted())
    return 1;

  // A cover image for a title (a JPEG's first bytes are all the recorder checks), in the temporary
  // folder; the address goes into the title's metadata.
  const auto WriteCover = [&](size_t nTitle) {
    const QString strPath = covers.filePath(QStringLiteral("cover%1.jpg").arg(nTitle));
    QFile file(strPath);
    if (file.open(QIODevice::WriteOnly))
      file.write(QByteArray("\xFF\xD8\xFF\xE0 fake cover ", 16) +
                 QByteArray::number(static_cast<qint64>(nTitle)));
    return QUrl::fromLocalFile(strPath).toString();
  };
  const bool bCovers = strHabit == QStringLiteral("burst") || strHabit == QStringLiteral("tempcover");

  const auto nMixFrames = static_cast<qint64>(mix.size());
  QElapsedTimer clock;
  clock.start();
  qint64 nWritten = 0;
  bool bAnnounced = false;
  const auto Later = [&app](double dSeconds, const std::function<void()>& step) {
    QTimer::singleShot(static_cast<int>(dSeconds * 1000), Qt::PreciseTimer, &app, step);
  };
  // Announces a title the way the habit has it.
  const auto AnnounceTitle = [&](size_t nTitle) {
    QVariantMap metadata = titles[nTitle].metadata;
    if (bCovers)
      metadata[QStringLiteral("mpris:artUrl")] = WriteCover(nTitle);
    const auto Full = [&, metadata] {
      pAdaptor->m_metadata = metadata;
      QVariantMap changed{{QStringLiteral("Metadata"), metadata}};
      if (pAdaptor->m_strStatus != QStringLiteral("Playing")) {
        pAdaptor->m_strStatus = QStringLiteral("Playing");
        changed[QStringLiteral("PlaybackStatus")] = pAdaptor->m_strStatus;
      }
      Send(changed);
    };
    if (!bAnnounced || strHabit.isEmpty() || strHabit == QStringLiteral("plain") ||
        strHabit == QStringLiteral("early") || strHabit == QStringLiteral("late") ||
        strHabit == QStringLiteral("stringtrack") || strHabit == QStringLiteral("twonames")) {
      bAnnounced = true;
      Full();
    } else if (strHabit == QStringLiteral("tempcover")) {
      QFile::remove(covers.filePath(QStringLiteral("cover%1.jpg").arg(nTitle - 1)));
      Full();
    } else if (strHabit == QStringLiteral("burst")) {
      QVariantMap partial = pAdaptor->m_metadata;
      partial[QStringLiteral("mpris:trackid")] = metadata.value(QStringLiteral("mpris:trackid"));
      pAdaptor->m_metadata = partial;
      Send({{QStringLiteral("Metadata"), partial}});
      partial[QStringLiteral("xesam:title")] = QString();
      partial[QStringLiteral("xesam:artist")] = QStringList();
      partial.remove(QStringLiteral("mpris:artUrl"));
      Later(0.02, [&, partial] {
        pAdaptor->m_metadata = partial;
        Send({{QStringLiteral("Metadata"), partial}});
      });
      QVariantMap bare = metadata;
      bare.remove(QStringLiteral("mpris:artUrl"));
      Later(0.05, [&, bare] {
        pAdaptor->m_metadata = bare;
        Send({{QStringLiteral("Metadata"), bare}});
      });
      Later(0.45, Full);
    } else if (strHabit == QStringLiteral("flap")) {
      pAdaptor->m_strStatus = QStringLiteral("Stopped");
      Send({{QStringLiteral("PlaybackStatus"), pAdaptor->m_strStatus}});
      Later(0.05, Full);
    } else if (strHabit == QStringLiteral("vanish")) {
      Vanish();
      metadata[QStringLiteral("mpris:trackid")] =
          QVariant::fromValue(QDBusObjectPath(QStringLiteral("/fake/again/%1").arg(nTitle)));
      Later(0.3, [&, metadata, nTitle] {
        if (!Appear(strService + QStringLiteral(".instance%1").arg(nTitle)))
          std::fprintf(stderr, "fake_mpris_player: could not come back\n");
        pAdaptor->m_metadata = metadata;
        pAdaptor->m_strStatus = QStringLiteral("Playing");
        Send({{QStringLiteral("Metadata"), metadata},
              {QStringLiteral("PlaybackStatus"), pAdaptor->m_strStatus}});
      });
    }
  };
  // When each title is announced, in seconds from the start: when its first sample is written (the
  // lead before it is heard) or heard, moved by the habit.
  std::vector<double> announceAt;
  for (size_t i = 0; i < titles.size(); ++i) {
    const double dStart = static_cast<double>(titles[i].nStartFrame) / kRateHz;
    double dAt = bHeard ? dStart : dStart - dLead;
    if (i > 0 && strHabit == QStringLiteral("early"))
      dAt -= 1.5;
    if (i > 0 && strHabit == QStringLiteral("late"))
      dAt += 0.6;
    announceAt.push_back(std::max(0.0, dAt));
  }
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  size_t nNextAnnounce = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const double dNow = clock.nsecsElapsed() / 1e9;
    while (nNextAnnounce < titles.size() && dNow >= announceAt[nNextAnnounce])
      AnnounceTitle(nNextAnnounce++);
    const qint64 nTarget = std::min(nMixFrames, static_cast<qint64>((dNow + dLead) * kRateHz));
    if (nWritten < nTarget) {
      std::vector<int16_t> samples;
      for (qint64 k = nWritten; k < nTarget; ++k) {
        const auto nValue = static_cast<int16_t>(std::lround(16000.0 * mix[static_cast<size_t>(k)]));
        samples.push_back(nValue);
        samples.push_back(nValue);
      }
      pacat.write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(samples.size() * 2));
      nWritten = nTarget;
    }
    if (nWritten >= nMixFrames && nNextAnnounce >= titles.size()) {
      timer.stop();
      pacat.closeWriteChannel();
      pacat.waitForFinished(5000 + static_cast<int>(dLead * 1000));
      pAdaptor->m_strStatus = QStringLiteral("Stopped");
      Send({{QStringLiteral("PlaybackStatus"), pAdaptor->m_strStatus}});
      QTimer::singleShot(100, &app, &QCoreApplication::quit);
    }
  });
  timer.start(10);
  return app.exec();
}
