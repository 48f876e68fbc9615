/*
 * Tests the update check against CLoopbackHttpServer. A recording subclass of CUpdateCheck stores
 * which outcome callback fired and with which arguments. Each test points a check or a
 * CUpdateCheckWorker at a loopback URL, then inspects both that record and what the server
 * received. The cases cover the own version and query format, the exact request head, how each
 * reply maps to an outcome, a refused connection, and stopping while the server stalls. A
 * proxy-environment guard sends any libcurl traffic to a loopback server, to show that a build
 * without an update server sends nothing.
 */
#include "CLoopbackHttpServer.h"
#include "CUpdateCheck.h"
#include "CUpdateCheckWorker.h"
#include "CUpdateNotifierLink.h"
#include "UpdateCheckThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Records the outcome instead of showing it.
class CRecordingCheck : public CUpdateCheck {
public:
  enum class EOutcome { None, NewVersion, UpToDate, Failed };

  CRecordingCheck() = default;
  // Used where a test must abort a running check through a stop_source.
  explicit CRecordingCheck(std::stop_token stopToken) : CUpdateCheck({}, true, std::move(stopToken)) {}

  void OnNewVersion(uint32_t nHigh, uint32_t nLow, uint32_t nNewHigh, uint32_t nReserved,
                    const std::string& strPageUrl) override
  {
    Record(EOutcome::NewVersion, nHigh, nLow);
    m_nNewHigh = nNewHigh;
    m_nReserved = nReserved;
    m_strPageUrl = strPageUrl;
  }
  void OnUpToDate(uint32_t nHigh, uint32_t nLow) override { Record(EOutcome::UpToDate, nHigh, nLow); }
  void OnCheckFailed(uint32_t nHigh, uint32_t nLow) override { Record(EOutcome::Failed, nHigh, nLow); }

  // None means no callback fired; m_nOutcomes exposes a callback that fired more than once.
  EOutcome m_outcome = EOutcome::None;
  int m_nOutcomes = 0;
  // m_nReserved starts at 99 so a test can see that OnNewVersion overwrote it, with 0 in every
  // case checked.
  uint32_t m_nHigh = 0, m_nLow = 0, m_nNewHigh = 0, m_nReserved = 99;
  std::string m_strPageUrl;

private:
  void Record(EOutcome outcome, uint32_t nHigh, uint32_t nLow)
  {
    m_outcome = outcome;
    ++m_nOutcomes;
    m_nHigh = nHigh;
    m_nLow = nLow;
  }
};

using EOutcome = CRecordingCheck::EOutcome;

// The major version sits in the high 16 bits and the minor in the low ones, so 3.0 is 0x30000 and
// the query carries m=30000.
constexpr uint32_t kOwnHigh = 3u << 16; // this build is 3.0.0.0

// "4|0|" and a page address padded to exactly nBytes.
std::string ReplyOfSize(size_t nBytes)
{
  std::string strReply = "4|0|https://example.invalid/";
  // nBytes must be at least the 28-byte prefix; for 1024 the padding is 996 'p' characters.
  strReply.append(nBytes - strReply.size(), 'p');
  return strReply;
}

// Polls until the condition holds or 5 s pass.
bool Eventually(const std::function<bool()>& condition)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Checked once more after the loop, so a condition that turns true right at the deadline still
  // counts.
  return condition();
}

} // namespace

TEST(CUpdateCheck, OwnVersionAndQueryAddress)
{
  uint32_t nHigh = 0, nLow = 1;
  ASSERT_EQ(GetOwnFileVersion(&nHigh, &nLow), 1);
  EXPECT_EQ(nHigh, kOwnHigh);
  EXPECT_EQ(nLow, 0u);
  // A null output pointer makes the call return 0.
  EXPECT_EQ(GetOwnFileVersion(nullptr, &nLow), 0);
  // The version goes out as lowercase hex without leading zeros: (2<<16)|2 is 20002, and
  // 0xABCD0000 is abcd0000.
  EXPECT_EQ(UpdateQueryUrl("http://h/p", (2u << 16) | 2u, 1u), "http://h/p?m=20002&s=1");
  EXPECT_EQ(UpdateQueryUrl("http://h/p", 0xABCD0000u, 0u), "http://h/p?m=abcd0000&s=0");
  const std::string strBase = UpdateBaseUrl();
  if (UpdateServerConfigured()) {
    // The suffix is 26 characters long, so rfind must find it at exactly size minus 26, the very
    // end of the address.
    EXPECT_EQ(strBase.rfind("/php/update/cldwupdate.php"), strBase.size() - 26) << strBase;
  } else {
    EXPECT_EQ(strBase, "");
  }
}

namespace {

// Points libcurl's proxy variables at a loopback server for the length of a test, so that any
// request the program makes, to whatever host, arrives there.
class CProxyEnvironment {
public:
  explicit CProxyEnvironment(const std::string& strProxy)
  {
    // Each previous value is saved before being overwritten; the no_proxy variables are removed so
    // that no destination bypasses the proxy.
    for (const char* pName : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      Set(pName, strProxy.c_str());
    for (const char* pName : {"no_proxy", "NO_PROXY"})
      Set(pName, nullptr);
  }
  ~CProxyEnvironment()
  {
    // Each name is saved once, so the order of restoring does not matter.
    for (const auto& [strName, strValue] : m_saved) {
      if (strValue)
        setenv(strName.c_str(), strValue->c_str(), 1);
      else
        unsetenv(strName.c_str());
    }
  }

private:
  void Set(const char* pName, const char* pValue)
  {
    const char* pOld = std::getenv(pName);
    m_saved.emplace_back(pName, pOld ? std::optional<std::string>(pOld) : std::nullopt);
    if (pValue)
      setenv(pName, pValue, 1);
    else
      unsetenv(pName);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace

// A build without an update server never asks one: no worker is started and the check itself
// sends nothing, not even through a proxy.
TEST(CUpdateCheck, WithoutAnUpdateServerNothingIsSent)
{
  if (UpdateServerConfigured())
    GTEST_SKIP() << "this build has an update server";
  CLoopbackHttpServer proxy;
  proxy.SetResponse(CLoopbackHttpServer::Ok("9|0|https://example.invalid/"));
  const std::string strProxyUrl = proxy.BaseUrl().substr(0, proxy.BaseUrl().find("/php/"));
  CProxyEnvironment environment(strProxyUrl);
  // Both the worker factory and the direct check must stay silent: no thread, no callback, no
  // request at the proxy.
  EXPECT_EQ(StartUpdateCheckThread(nullptr, {}, 0), nullptr);
  CRecordingCheck check;
  check.CheckForUpdate();
  EXPECT_EQ(check.m_outcome, EOutcome::None);
  EXPECT_EQ(check.m_nOutcomes, 0);
  EXPECT_EQ(proxy.RequestCount(), 0);
}

TEST(CUpdateCheck, SendsOneUncachedRequestWithOurVersion)
{
  CLoopbackHttpServer server;
  server.SetResponse(CLoopbackHttpServer::Ok("3|0|x"));
  CRecordingCheck check;
  // The request count is read right after CheckUrl returns, with no waiting.
  check.CheckUrl(server.BaseUrl());
  EXPECT_EQ(server.RequestCount(), 1);
  const std::string strRequest = server.LastRequest();
  // rfind from position 0 matches only at the start, so this checks that the request line comes
  // first and carries the version and s=0.
  EXPECT_EQ(strRequest.rfind("GET /php/update/cldwupdate.php?m=30000&s=0 HTTP/1.1\r\n", 0), 0u) << strRequest;
  EXPECT_NE(strRequest.find("\r\nUser-Agent: Update search\r\n"), std::string::npos) << strRequest;
  EXPECT_NE(strRequest.find("\r\nPragma: no-cache\r\n"), std::string::npos) << strRequest;
  EXPECT_NE(strRequest.find("\r\nCache-Control: no-cache\r\n"), std::string::npos) << strRequest;
}

TEST(CUpdateCheck, OutcomeOfEachReply)
{
  struct Case {
    const char* pName;
    std::string strResponse;
    EOutcome outcome;
    uint32_t nNewHigh;
    std::string strPage;
  };
  const std::string str1024 = ReplyOfSize(1024);
  // The expected outcomes are these: bodies over 1024 bytes or with a 0xFF byte fire no callback
  // at all, while an empty body or a non-200 status reports a failure. A leading byte-order mark
  // is skipped. The page address is the whole body after "4|0|", as substr(4) shows for the
  // 1024-byte case.
  const Case cases[] = {
      {"newer major", CLoopbackHttpServer::Ok("4|0|https://example.invalid/new"), EOutcome::NewVersion,
       4u << 16, "https://example.invalid/new"},
      {"newer minor", CLoopbackHttpServer::Ok("3|1|p"), EOutcome::NewVersion, (3u << 16) | 1u, "p"},
      {"equal", CLoopbackHttpServer::Ok("3|0|p"), EOutcome::UpToDate, 0, ""},
      {"older", CLoopbackHttpServer::Ok("2|9|p"), EOutcome::UpToDate, 0, ""},
      {"no digits", CLoopbackHttpServer::Ok("nothing new"), EOutcome::UpToDate, 0, ""},
      {"byte-order mark",
       CLoopbackHttpServer::Ok("\xEF\xBB\xBF"
                               "4|0|p"),
       EOutcome::NewVersion, 4u << 16, "p"},
      {"exactly 1024 bytes", CLoopbackHttpServer::Ok(str1024), EOutcome::NewVersion, 4u << 16,
       str1024.substr(4)},
      {"1025 bytes", CLoopbackHttpServer::Ok(ReplyOfSize(1025)), EOutcome::None, 0, ""},
      {"much too long", CLoopbackHttpServer::Ok(ReplyOfSize(100000)), EOutcome::None, 0, ""},
      {"byte 0xFF", CLoopbackHttpServer::Ok("4|0|p\xFF"), EOutcome::None, 0, ""},
      {"empty", CLoopbackHttpServer::Ok(""), EOutcome::Failed, 0, ""},
      {"error page", CLoopbackHttpServer::WithStatus("404 Not Found", "404 Not Found"), EOutcome::Failed, 0,
       ""},
      {"server error", CLoopbackHttpServer::WithStatus("500 Internal Server Error", "5|0|p"),
       EOutcome::Failed, 0, ""},
      // The connection ends before the announced length: what arrived is used.
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\n4|0|p",
       EOutcome::NewVersion, 4u << 16, "p"},
  };
  // One server serves every case, and SetResponse swaps the reply between checks.
  CLoopbackHttpServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    server.SetResponse(c.strResponse);
    CRecordingCheck check;
    check.CheckUrl(server.BaseUrl());
    EXPECT_EQ(check.m_outcome, c.outcome);
    // At most one callback may fire per check, even where a case expects none.
    EXPECT_LE(check.m_nOutcomes, 1);
    if (c.outcome == EOutcome::None)
      continue;
    // Every reported outcome carries this build's own version, 3.0.
    EXPECT_EQ(check.m_nHigh, kOwnHigh);
    EXPECT_EQ(check.m_nLow, 0u);
    if (c.outcome == EOutcome::NewVersion) {
      EXPECT_EQ(check.m_nNewHigh, c.nNewHigh);
      EXPECT_EQ(check.m_nReserved, 0u);
      EXPECT_EQ(check.m_strPageUrl, c.strPage);
    }
  }
}

TEST(CUpdateCheck, UnreachableServerFails)
{
  CRecordingCheck check;
  check.CheckUrl(CLoopbackHttpServer::UnreachableUrl());
  EXPECT_EQ(check.m_outcome, EOutcome::Failed);
  EXPECT_EQ(check.m_nOutcomes, 1);
}

// A stop request aborts a request that waits for a server that does not answer: the connection is
// closed at once and nothing is reported, not even with every outcome reported.
TEST(CUpdateCheck, StopAbortsARequestToAStalledServer)
{
  CLoopbackHttpServer server;
  server.SetResponse(CLoopbackHttpServer::Ok("4|0|p"));
  // Sixty seconds far exceeds the test's run time, so only the stop can end the check's wait.
  server.SetReplyDelayMs(60000);
  std::stop_source stop;
  CRecordingCheck check(stop.get_token());
  std::thread worker([&] { check.CheckUrl(server.BaseUrl()); });
  // Stopping only after the server has read the request makes the abort happen mid-request, not
  // before the connection is made.
  ASSERT_TRUE(Eventually([&] { return server.RequestCount() == 1; }));
  stop.request_stop();
  worker.join();
  EXPECT_EQ(check.m_outcome, EOutcome::None);
  // The server notices the closed connection within one of its 20 ms polls, hence Eventually
  // rather than an immediate check.
  EXPECT_TRUE(Eventually([&] { return server.HangUpCount() == 1; }));
}

// The worker thread ends within its bound when stopped, wherever the check is.
TEST(CUpdateCheckWorker, StopEndsTheCheckWhereverItIs)
{
  struct Case {
    const char* pName;
    int nStartDelayMs;
    int nServerDelayMs;
    int nRequests; // made before the stop
  };
  // Each case stops the worker at a different point: before any request, while the server stalls
  // on one, or after the check has finished.
  const Case cases[] = {
      {"waiting out the start delay", 60000, 0, 0},
      {"waiting for a stalled server", 0, 60000, 1},
      {"already done", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    CLoopbackHttpServer server;
    server.SetResponse(CLoopbackHttpServer::Ok("4|0|https://example.invalid/"));
    server.SetReplyDelayMs(c.nServerDelayMs);
    CUpdateCheckWorker worker(std::make_shared<CUpdateNotifierLink>(), server.BaseUrl(), c.nStartDelayMs);
    if (c.nRequests > 0) {
      ASSERT_TRUE(Eventually([&] { return server.RequestCount() == c.nRequests; }));
    }
    if (c.nServerDelayMs == 0 && c.nRequests > 0) {
      // In the already-done case, the worker is left to end on its own so that Stop meets a thread
      // that has already finished.
      ASSERT_TRUE(Eventually([&] { return !worker.IsRunning(); }));
    }
    // Within its bound (3 s); a stalled server alone would hold it for a minute.
    EXPECT_TRUE(worker.Stop());
    EXPECT_FALSE(worker.IsRunning());
    // No request arrives after the stop; in the start-delay case none is ever sent.
    EXPECT_EQ(server.RequestCount(), c.nRequests);
    // A second stop, and the destructor's, find it ended.
    EXPECT_TRUE(worker.Stop());
  }
}
