// The watcher against hostile media players on a private session bus: messages of every wrong type,
// fields of wrong types and track numbers out of range, and a flood of reports. The sound server's
// query is the test's own, counted.
#include "CNowPlayingWatcher.h"
#include "CPrivateBus.h"
#include "RecorderSettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kPlayerProgram = QStringLiteral(CALDERWAVE_BINARY_DIR "/tests/nowplaying/hostile_mpris_player");

class NowPlayingWatcherTest : public testing::Test {
protected:
  static void SetUpTestSuite()
  {
    static int nArgc = 1;
    static char szName[] = "nowplaying_watcher_test";
    static char* argv[] = {szName, nullptr};
    if (!QCoreApplication::instance())
      new QCoreApplication(nArgc, argv); // lives to the end of the program
  }
  void SetUp() override
  {
    if (!m_bus.IsRunning())
      GTEST_SKIP() << "dbus-daemon could not start a private session bus";
  }
  void TearDown() override
  {
    m_pWatcher.reset();
    if (m_player.state() != QProcess::NotRunning) {
      m_player.kill();
      m_player.waitForFinished(3000);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
  }

  // Starts the player with its mode, then a watcher once the player is on the bus.
  void Watch(const QString& strMode, const QString& strArgument = {},
             const std::function<void(CNowPlayingWatcher&)>& beforeStart = {})
  {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(m_bus.Address()));
    m_player.setProcessEnvironment(environment);
    m_player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_player.start(kPlayerProgram, {QStringLiteral("hostile"), strMode, strArgument});
    ASSERT_TRUE(m_player.waitForStarted());
    QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromStdString(m_bus.Address()), QStringLiteral("watcher"));
    ASSERT_TRUE(bus.isConnected());
    ASSERT_TRUE(RunUntil([&] {
      return bus.interface()->isServiceRegistered(QStringLiteral("org.mpris.MediaPlayer2.hostile")).value();
    }));
    m_pWatcher = std::make_unique<CNowPlayingWatcher>(
        bus,
        [this](const NowPlaying& info, CNowPlayingWatcher::Clock::time_point, int64_t) {
          m_reports.push_back(info);
        },
        [this] {
          ++m_nQueries;
          return m_streams;
        });
    if (beforeStart)
      beforeStart(*m_pWatcher);
    ASSERT_TRUE(m_pWatcher->Start());
  }

  // Runs the event loop until the condition holds (true) or 10 s have passed (false).
  static bool RunUntil(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10))
  {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline)
        return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }
  bool RunUntilReported(const std::string& strTitle)
  {
    return RunUntil([&] { return !m_reports.empty() && m_reports.back().strTitle == strTitle; });
  }

  CPrivateBus m_bus;
  QProcess m_player;
  std::unique_ptr<CNowPlayingWatcher> m_pWatcher;
  std::vector<NowPlaying> m_reports;
  int m_nQueries = 0;
  std::vector<VirtualSinkPlayer> m_streams; // what the sound server's query answers
};

// With a choice of programs, a player counts only when its program (the binary of its process) is
// recorded: chosen with "only" (or playing into the virtual device anyway), not excluded with "except".
TEST_F(NowPlayingWatcherTest, OnlyARecordedProgramsPlayerCounts)
{
  using S = RecorderSettings;
  const std::string strProgram = "hostile_mpris_player";
  const struct {
    int32_t nSource;
    std::string strNamed;
    bool bIntoDevice;
    bool bReported;
  } cases[] = {
      {S::kSourceAll, "other", false, true},        {S::kSourceOnly, strProgram, false, true},
      {S::kSourceOnly, "other", false, false},      {S::kSourceOnly, "other", true, true},
      {S::kSourceExcept, strProgram, false, false}, {S::kSourceExcept, "other", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nSource) + " " + c.strNamed + (c.bIntoDevice ? " into the device" : ""));
    Watch(QStringLiteral("fields"), {}, [&](CNowPlayingWatcher& watcher) {
      watcher.SetRecordSource(c.nSource, {c.strNamed});
      if (c.bIntoDevice)
        m_streams = {{static_cast<uint32_t>(m_player.processId()), 0}};
    });
    if (c.bReported) {
      EXPECT_TRUE(RunUntilReported("After"));
    } else {
      RunUntil([] { return false; }, std::chrono::milliseconds(1500));
      for (const NowPlaying& info : m_reports)
        EXPECT_TRUE(info.IsEmpty()) << info.strTitle;
    }
    TearDown();
    m_reports.clear();
    m_streams.clear();
  }
}

// Every malformed message is ignored, every field of a wrong type counts as not reported, and the
// well-formed report that follows is taken.
TEST_F(NowPlayingWatcherTest, MessagesAndFieldsOfWrongTypesAreIgnored)
{
  const char* modes[] = {"getall-metadata-ass",
                         "getall-metadata-aiv",
                         "getall-metadata-ai",
                         "getall-ass",
                         "getall-string",
                         "changed-metadata-ass",
                         "changed-metadata-aiv",
                         "changed-metadata-ai",
                         "changed-sass",
                         "changed-ss",
                         "changed-none",
                         "changed-int",
                         "fields",
                         "all"};
  for (const char* szMode : modes) {
    SCOPED_TRACE(szMode);
    Watch(QLatin1String(szMode));
    EXPECT_TRUE(RunUntilReported("After"));
    for (const NowPlaying& info : m_reports) {
      EXPECT_TRUE(info.strTitle.empty() || info.strTitle == "Before" || info.strTitle == "After")
          << info.strTitle;
      EXPECT_EQ(info.strArtist, "");
      EXPECT_EQ(info.strAlbum, "");
      EXPECT_EQ(info.strArtUrl, "");
      EXPECT_EQ(info.nTrackNumber, 0);
      EXPECT_EQ(info.nLengthUs, 0);
      EXPECT_TRUE(info.strTrackId.empty() || info.strTrackId[0] == '/') << info.strTrackId;
    }
    TearDown();
    m_reports.clear();
  }
}

// A track number only as a plain integer of 1..2^31-1, of any integer type or as a text of digits.
TEST_F(NowPlayingWatcherTest, TrackNumberOnlyAsAPlainIntegerInRange)
{
  const std::pair<const char*, int32_t> cases[] = {
      {"i:7", 7},
      {"u:12", 12},
      {"x:4294967303", 0},
      {"t:2147483647", 2147483647},
      {"t:2147483648", 0},
      {"x:-3", 0},
      {"i:0", 0},
      {"d:7", 0},
      {"s:7", 7},
      {"s:3/12", 3}, // VLC's text
      {"s:3/", 0},
      {"s:7abc", 0},
      {"s: 7", 0},
      {"s:-7", 0},
      {"s:99999999999999999999", 0},
  };
  for (const auto& [szArgument, nExpected] : cases) {
    SCOPED_TRACE(szArgument);
    Watch(QStringLiteral("track"), QLatin1String(szArgument));
    ASSERT_TRUE(RunUntilReported("Numbered"));
    EXPECT_EQ(m_reports.back().nTrackNumber, nExpected);
    TearDown();
    m_reports.clear();
  }
}

// What a player names a song without tags by: its address's last part (an internet radio's 'stream'
// before its first title, a file's name) is no song, so the song before stays; a radio's "Artist - Title" is
// split where the split is plain, and stays whole as the title otherwise.
TEST_F(NowPlayingWatcherTest, RadioTitlesAndPlaceholders)
{
  const struct {
    const char* szArgument; // "URL TITLE"
    const char* szTitle;
    const char* szArtist;
  } cases[] = {
      {"http://127.0.0.1:8000/stream stream", "Before", ""},
      {"file:///music/a%20b.flac a b.flac", "Before", ""},
      {"http://127.0.0.1:8000/stream Artist A - Song One", "Song One", "Artist A"},
      {"http://127.0.0.1:8000/stream A - B - C", "A - B - C", ""},
      {"http://127.0.0.1:8000/stream Only a title", "Only a title", ""},
      {"http://127.0.0.1:8000/stream  - Title", "- Title", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.szArgument);
    Watch(QStringLiteral("urltitle"), QString::fromUtf8(c.szArgument));
    RunUntil([] { return false; }, std::chrono::milliseconds(1500));
    ASSERT_FALSE(m_reports.empty());
    EXPECT_EQ(m_reports.back().strTitle, c.szTitle);
    EXPECT_EQ(m_reports.back().strArtist, c.szArtist);
    TearDown();
    m_reports.clear();
  }
}

// A flood of reports: the player that counts is chosen (and the sound server asked) at most once per
// interval, and the last report is the one that stays.
TEST_F(NowPlayingWatcherTest, FloodOfReportsIsCoalesced)
{
  constexpr int kReports = 20000;
  Watch(QStringLiteral("flood"), QString::number(kReports));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunUntilReported("After"));
  const auto nElapsedMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  const long nBound = static_cast<long>(nElapsedMs / CNowPlayingWatcher::kChoiceInterval.count()) + 3;
  std::printf("%d reports in %lld ms: %d choices with a query, %zu reports to the listener\n", kReports,
              static_cast<long long>(nElapsedMs), m_nQueries, m_reports.size());
  EXPECT_LE(m_nQueries, nBound);
  EXPECT_LE(static_cast<long>(m_reports.size()), nBound);
}

} // namespace
