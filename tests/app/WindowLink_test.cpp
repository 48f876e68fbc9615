// The window's command link on a real local socket in a private runtime folder: what a line makes the
// window do, and that the link outlives hostile or careless clients (overlong lines, idle connections
// by the thousand, no descriptor left for a moment, its socket file removed).

#include "CInstanceLock.h"
#include "CWindowLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool Eventually(const std::function<bool()>& condition, int nTimeoutMs)
{
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > nTimeoutMs)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

void Spin(int nMs)
{
  Eventually([] { return false; }, nMs);
}

int OpenDescriptors()
{
  int nCount = 0;
  if (DIR* pDir = opendir("/proc/self/fd")) {
    while (readdir(pDir))
      ++nCount;
    closedir(pDir);
  }
  return nCount - 3; // ".", ".." and the folder's own
}

bool SocketFileThere()
{
  struct stat info {};
  return lstat(CInstanceLock::WindowSocketPath().c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// SendCommand blocks while the link's side answers in this same thread's event loop: the kernel
// takes the connection and the line without the server's help.
class WindowLinkTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_runtime.isValid());
    const char* szOld = std::getenv("XDG_RUNTIME_DIR");
    m_bHadRuntime = szOld != nullptr;
    if (szOld)
      m_strOldRuntime = szOld;
    setenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit().constData(), 1);
    ASSERT_TRUE(
        m_link.Listen(&m_window, [this](const QString& strCommand) { m_commands.push_back(strCommand); }));
    ASSERT_TRUE(SocketFileThere());
  }
  void TearDown() override
  {
    if (m_bHadRuntime)
      setenv("XDG_RUNTIME_DIR", m_strOldRuntime.c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }

  // The link still takes a command from a second start.
  void ExpectCommandTaken()
  {
    m_commands.clear();
    EXPECT_TRUE(CWindowLink::SendCommand(QStringLiteral("new-track")));
    EXPECT_TRUE(Eventually([&] { return !m_commands.isEmpty(); }, 2000)) << "the command did not arrive";
    EXPECT_EQ(m_commands, QStringList{QStringLiteral("new-track")});
  }

  QTemporaryDir m_runtime;
  bool m_bHadRuntime = false;
  std::string m_strOldRuntime;
  QWidget m_window;
  CWindowLink m_link;
  QStringList m_commands;
};

// What reaches the window for what a client writes (in pieces as given, one connection): whole
// lines of up to 64 bytes are commands; a longer line is dropped whole, in one piece or in many.
TEST_F(WindowLinkTest, OnlyWholeShortLinesAreCommands)
{
  const QByteArray junk64(64, 'x');
  const QByteArray junk1k(1000, 'x');
  struct Case {
    const char* pName;
    std::vector<QByteArray> pieces;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"one command", {"record\n"}, {"record"}},
      {"two lines", {"stop\npause\n"}, {"stop", "pause"}},
      {"a line of 64 bytes", {QByteArray(58, ' ') + "record\n"}, {"record"}},
      {"64 bytes of junk glued to a command", {junk64 + "record\n"}, {}},
      {"65 bytes of junk glued to a command", {junk64 + "x" + "record\n"}, {}},
      {"1000 bytes of junk glued to a command", {junk1k + "record\n"}, {}},
      {"junk in pieces, then a command", {QByteArray(40, 'x'), QByteArray(40, 'x'), "record\n"}, {}},
      {"a piece of 64 bytes, then a command", {junk64, "record\n"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    m_commands.clear();
    QLocalSocket client;
    client.connectToServer(QString::fromStdString(CInstanceLock::WindowSocketPath()));
    ASSERT_TRUE(client.waitForConnected(1000));
    for (const QByteArray& piece : c.pieces) {
      client.write(piece);
      client.flush();
      Spin(100);
    }
    Spin(200);
    std::vector<std::string> got;
    for (const QString& strCommand : m_commands)
      got.push_back(strCommand.toStdString());
    EXPECT_EQ(got, c.expected);
    client.abort();
  }
  ExpectCommandTaken();
}

// Connections by the hundred, left open: the link keeps only a few (the oldest go), drops the idle
// ones after a while, and still takes a command in the meantime.
TEST_F(WindowLinkTest, IdleConnectionsAreBoundedAndTimedOut)
{
  constexpr int kClients = 300;
  const int nBefore = OpenDescriptors();
  std::vector<std::unique_ptr<QLocalSocket>> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(std::make_unique<QLocalSocket>());
    clients.back()->connectToServer(QString::fromStdString(CInstanceLock::WindowSocketPath()));
    ASSERT_TRUE(clients.back()->waitForConnected(1000)) << i;
    QCoreApplication::processEvents();
  }
  Spin(300);
  EXPECT_LE(m_link.ConnectionCount(), CWindowLink::kMaxConnections);
  // The clients' own descriptors, and no more than a few of the link's.
  EXPECT_LE(OpenDescriptors() - nBefore, kClients + CWindowLink::kMaxConnections + 4);
  ExpectCommandTaken();
  EXPECT_TRUE(Eventually([&] { return m_link.ConnectionCount() == 0; }, CWindowLink::kIdleTimeoutMs + 2000))
      << m_link.ConnectionCount() << " idle connections left open";
  clients.clear();
  EXPECT_TRUE(SocketFileThere());
  ExpectCommandTaken();
}

// No descriptor left when a client connects (the accept fails), or the socket file removed: the link
// makes its socket again and takes commands once more.
TEST_F(WindowLinkTest, SocketIsMadeAgainAfterAFailedAcceptOrARemovedFile)
{
  {
    SCOPED_TRACE("no descriptor left");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    // Every descriptor but one taken, so that the client gets one and the link's accept none.
    std::vector<int> fillers;
    rlimit low = old;
    low.rlim_cur = static_cast<rlim_t>(OpenDescriptors() + 64);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    for (int nFd; (nFd = dup(0)) >= 0;)
      fillers.push_back(nFd);
    ASSERT_FALSE(fillers.empty());
    close(fillers.back());
    fillers.pop_back();
    {
      QLocalSocket client;
      client.connectToServer(QString::fromStdString(CInstanceLock::WindowSocketPath()));
      client.waitForConnected(1000);
      Spin(300);
      client.abort();
    }
    for (const int nFd : fillers)
      close(nFd);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);
    EXPECT_TRUE(Eventually(SocketFileThere, 2 * CWindowLink::kWatchPeriodMs + 1000)) << "the socket is gone";
    ExpectCommandTaken();
  }
  {
    SCOPED_TRACE("socket file removed");
    ASSERT_EQ(unlink(CInstanceLock::WindowSocketPath().c_str()), 0);
    EXPECT_TRUE(Eventually(SocketFileThere, 2 * CWindowLink::kWatchPeriodMs + 1000)) << "the socket is gone";
    ExpectCommandTaken();
  }
}

} // namespace
