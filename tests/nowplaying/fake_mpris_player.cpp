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
#include "CFakePlayerAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

  QDBusConnection bus = QDBusConnection::sessionBus();
  QObject root;
  auto* pAdaptor = new CFakePlayerAdaptor(&root);
  if (!bus.isConnected() || !bus.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), &root) ||
      !bus.registerService(QStringLiteral("org.mpris.MediaPlayer2.") + args.at(1))) {
    std::fprintf(stderr, "fake_mpris_player: no session bus or the name is taken\n");
    return 1;
  }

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

  const auto nMixFrames = static_cast<qint64>(mix.size());
  QElapsedTimer clock;
  clock.start();
  size_t nNextTitle = 0;
  qint64 nWritten = 0;
  bool bAnnounced = false;
  const auto AnnounceTitle = [&](const QVariantMap& metadata) {
    pAdaptor->m_metadata = metadata;
    QVariantMap changed{{QStringLiteral("Metadata"), metadata}};
    if (!bAnnounced) {
      pAdaptor->m_strStatus = QStringLiteral("Playing");
      changed[QStringLiteral("PlaybackStatus")] = pAdaptor->m_strStatus;
      bAnnounced = true;
    }
    Announce(bus, *pAdaptor, changed);
  };
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  size_t nNextHeard = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const double dNow = clock.nsecsElapsed() / 1e9;
    // Heard: the stream plays from its first write on, so a sample is heard at its own time.
    while (bHeard && nNextHeard < titles.size() &&
           dNow >= static_cast<double>(titles[nNextHeard].nStartFrame) / kRateHz)
      AnnounceTitle(titles[nNextHeard++].metadata);
    const qint64 nTarget = std::min(nMixFrames, static_cast<qint64>((dNow + dLead) * kRateHz));
    while (nWritten < nTarget) {
      // Up to the next title's first sample, announced as it is written.
      if (nNextTitle < titles.size() && titles[nNextTitle].nStartFrame <= nWritten) {
        if (!bHeard)
          AnnounceTitle(titles[nNextTitle].metadata);
        ++nNextTitle;
      }
      qint64 nEnd = nTarget;
      if (nNextTitle < titles.size())
        nEnd = std::min(nEnd, std::max(nWritten + 1, titles[nNextTitle].nStartFrame));
      std::vector<int16_t> samples;
      for (qint64 k = nWritten; k < nEnd; ++k) {
        const auto nValue = static_cast<int16_t>(std::lround(16000.0 * mix[static_cast<size_t>(k)]));
        samples.push_back(nValue);
        samples.push_back(nValue);
      }
      pacat.write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(samples.size() * 2));
      nWritten = nEnd;
    }
    if (nWritten >= nMixFrames && (!bHeard || nNextHeard >= titles.size())) {
      timer.stop();
      pacat.closeWriteChannel();
      pacat.waitForFinished(5000 + static_cast<int>(dLead * 1000));
      pAdaptor->m_strStatus = QStringLiteral("Stopped");
      Announce(bus, *pAdaptor, {{QStringLiteral("PlaybackStatus"), pAdaptor->m_strStatus}});
      QTimer::singleShot(100, &app, &QCoreApplication::quit);
    }
  });
  timer.start(10);
  return app.exec();
}
