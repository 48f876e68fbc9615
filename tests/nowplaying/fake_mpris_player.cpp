// A fake media player for the now-playing tests: owns org.mpris.MediaPlayer2.<name> on the session
// bus, plays a sequence of tones into the virtual device through pacat, and announces each tone as a
// new track (PropertiesChanged on Metadata) at the moment its first sample is written.
//
//   fake_mpris_player NAME GAP_SECONDS TONE_SECONDS "Title|Artist|Album|FrequencyHz" ...
//
// Between tones GAP_SECONDS of digital silence are played (0: none). Exits 0 after the last tone.
#include "CFakePlayerAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRateHz = 44100;
constexpr double kLeadSeconds = 0.1; // written ahead of real time, so pacat never runs dry

struct Piece {
  QVariantMap metadata; // empty for a gap
  double dFrequencyHz = 0.0;
  qint64 nFrames = 0;
};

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
  std::vector<Piece> pieces;
  for (int i = 4; i < args.size(); ++i) {
    const QStringList parts = args.at(i).split(QLatin1Char('|'));
    if (parts.size() != 4)
      return 2;
    if (i > 4 && dGap > 0)
      pieces.push_back(Piece{{}, 0.0, static_cast<qint64>(dGap * kRateHz)});
    Piece tone;
    tone.metadata[QStringLiteral("mpris:trackid")] =
        QVariant::fromValue(QDBusObjectPath(QStringLiteral("/fake/track/%1").arg(i - 3)));
    tone.metadata[QStringLiteral("xesam:title")] = parts.at(0);
    tone.metadata[QStringLiteral("xesam:artist")] = QStringList{parts.at(1)};
    tone.metadata[QStringLiteral("xesam:album")] = parts.at(2);
    tone.metadata[QStringLiteral("xesam:trackNumber")] = i - 3;
    tone.metadata[QStringLiteral("mpris:length")] = static_cast<qlonglong>(dTone * 1e6);
    tone.dFrequencyHz = parts.at(3).toDouble();
    tone.nFrames = static_cast<qint64>(dTone * kRateHz);
    pieces.push_back(tone);
  }
  pieces.push_back(Piece{{}, 0.0, kRateHz / 2}); // a last half second of silence

  QDBusConnection bus = QDBusConnection::sessionBus();
  QObject root;
  auto* pAdaptor = new CFakePlayerAdaptor(&root);
  if (!bus.isConnected() || !bus.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), &root) ||
      !bus.registerService(QStringLiteral("org.mpris.MediaPlayer2.") + args.at(1))) {
    std::fprintf(stderr, "fake_mpris_player: no session bus or the name is taken\n");
    return 1;
  }

  // pacat's stream carries this process's id, as a player's own stream would.
  QProcess pacat;
  pacat.start(
      QStringLiteral("pacat"),
      {QStringLiteral("--playback"), QStringLiteral("--device=brindlecast_recorder"), QStringLiteral("--raw"),
       QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
       QStringLiteral("--latency-msec=40"),
       QStringLiteral("--property=application.process.id=%1").arg(QCoreApplication::applicationPid())});
  if (!pacat.waitForStarted())
    return 1;

  QElapsedTimer clock;
  clock.start();
  size_t nPiece = 0;
  qint64 nPieceFrame = 0;
  qint64 nWritten = 0;
  bool bAnnounced = false;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const qint64 nTarget = static_cast<qint64>((clock.nsecsElapsed() / 1e9 + kLeadSeconds) * kRateHz);
    std::vector<int16_t> samples;
    while (nWritten < nTarget && nPiece < pieces.size()) {
      const Piece& piece = pieces[nPiece];
      if (nPieceFrame == 0 && !piece.metadata.isEmpty()) {
        pAdaptor->m_metadata = piece.metadata;
        QVariantMap changed{{QStringLiteral("Metadata"), piece.metadata}};
        if (!bAnnounced) {
          pAdaptor->m_strStatus = QStringLiteral("Playing");
          changed[QStringLiteral("PlaybackStatus")] = pAdaptor->m_strStatus;
          bAnnounced = true;
        }
        // The report goes out when the tone's first sample is written, less the lead already queued.
        if (!samples.empty()) {
          pacat.write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(samples.size() * 2));
          samples.clear();
        }
        Announce(bus, *pAdaptor, changed);
      }
      const qint64 nFrames = std::min(piece.nFrames - nPieceFrame, nTarget - nWritten);
      for (qint64 k = 0; k < nFrames; ++k) {
        const double dT = static_cast<double>(nPieceFrame + k) / kRateHz;
        const auto nValue = static_cast<int16_t>(
            piece.dFrequencyHz > 0 ? std::lround(16000.0 * std::sin(2 * M_PI * piece.dFrequencyHz * dT)) : 0);
        samples.push_back(nValue);
        samples.push_back(nValue);
      }
      nPieceFrame += nFrames;
      nWritten += nFrames;
      if (nPieceFrame >= piece.nFrames) {
        ++nPiece;
        nPieceFrame = 0;
      }
    }
    if (!samples.empty())
      pacat.write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(samples.size() * 2));
    if (nPiece >= pieces.size()) {
      timer.stop();
      pacat.closeWriteChannel();
      pacat.waitForFinished(5000);
      pAdaptor->m_strStatus = QStringLiteral("Stopped");
      Announce(bus, *pAdaptor, {{QStringLiteral("PlaybackStatus"), pAdaptor->m_strStatus}});
      QTimer::singleShot(100, &app, &QCoreApplication::quit);
    }
  });
  timer.start(10);
  return app.exec();
}
