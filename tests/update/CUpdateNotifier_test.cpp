/*
 * Tests the notifier that turns update-check results into message boxes on the UI thread. It
 * covers the scheme filter in OpenWebPage, the non-modal question raised from the worker-thread
 * check, the silence at start-up for up-to-date or failed replies, and shutdown when the window
 * closes while a reply is still pending. CUrlCatcher stands in for the browser by registering as
 * the QDesktopServices handler for the tested schemes. Boxes are found through the BoxShown signal
 * with WaitForBox, and CLoopbackHttpServer supplies the replies.
 */
#include "CLoopbackHttpServer.h"
#include "CUpdateCheck.h"
#include "CUpdateNotifier.h"
#include "CUpdateNotifierLink.h"
#include "UpdateCheckThread.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

// Stands in for the web browser: collects the addresses handed to QDesktopServices.
class CUrlCatcher : public QObject {
  Q_OBJECT
public:
  CUrlCatcher()
  {
    // Handlers are also registered for file, javascript and ftp, so a rejected scheme that got
    // through would be recorded here instead of reaching a real handler; that is what makes the
    // "not opened" cases checkable.
    for (const char* pScheme : {"http", "https", "file", "javascript", "ftp"})
      QDesktopServices::setUrlHandler(QLatin1String(pScheme), this, "Open");
  }
  ~CUrlCatcher() override
  {
    // Unregistering keeps QDesktopServices from calling this object after it is destroyed, since
    // later tests create their own catcher.
    for (const char* pScheme : {"http", "https", "file", "javascript", "ftp"})
      QDesktopServices::unsetUrlHandler(QLatin1String(pScheme));
  }
  QList<QUrl> m_opened;

public Q_SLOTS:
  void Open(const QUrl& url) { m_opened.append(url); }
};

namespace {

// Uses an emission already recorded before waiting, and otherwise waits up to 10 s, returning
// nullptr on timeout. takeFirst consumes the emission, so a second call waits for the next box.
QMessageBox* WaitForBox(QSignalSpy& spy)
{
  if (spy.isEmpty() && !spy.wait(10000))
    return nullptr;
  return spy.takeFirst().at(0).value<QMessageBox*>();
}

// The question expected when the server announces 4.0 to a program running 3.0.
const char* const kNewVersionText =
    "You currently use version 3.0 of this program. The newest version 4.0 is "
    "available online. Do you want to see more information?";

} // namespace

TEST(CUpdateNotifier, OpensOnlyHttpAndHttpsPages)
{
  CUrlCatcher catcher;
  const struct {
    const char* pUrl;
    bool bOpened;
  } cases[] = {
      {"https://example.invalid/new?x=1", true},
      {"http://example.invalid/", true},
      {" https://example.invalid/trimmed\r\n", true},
      {"HTTPS://example.invalid/upper", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.invalid/", false},
      {"https://", false},
      {"", false},
      {"example.invalid/page", false},
      {"-e https://x.invalid/", false},
  };
  // Each accepted address must reach the handler exactly once and each rejected one never.
  // Surrounding blanks and an upper-case scheme are accepted; a missing host, no scheme, or text
  // before the scheme are rejected.
  for (const auto& c : cases) {
    catcher.m_opened.clear();
    EXPECT_EQ(OpenWebPage(QString::fromUtf8(c.pUrl)), c.bOpened) << c.pUrl;
    EXPECT_EQ(catcher.m_opened.size(), c.bOpened ? 1 : 0) << c.pUrl;
  }
}

TEST(CUpdateNotifier, NewVersionQuestionFromTheWorkerThreadDoesNotBlockTheWindow)
{
  CUrlCatcher catcher;
  QWidget window;
  window.show();
  CLoopbackHttpServer server;
  // The reply "4|0|…" announces major 4, minor 0, newer than the running 3.0, so a question box is
  // expected.
  server.SetResponse(CLoopbackHttpServer::Ok("4|0|https://example.invalid/new"));
  CUpdateNotifier* pNotifier = StartUpdateCheckThread(&window, server.BaseUrl(), 0);
  QSignalSpy spy(pNotifier, &CUpdateNotifier::BoxShown);
  QMessageBox* pBox = WaitForBox(spy);
  ASSERT_NE(pBox, nullptr);
  EXPECT_EQ(pBox->parentWidget(), &window);
  EXPECT_EQ(pBox->windowModality(), Qt::NonModal);
  EXPECT_EQ(pBox->windowTitle(), QStringLiteral("Calderwave"));
  EXPECT_EQ(pBox->icon(), QMessageBox::Information);
  EXPECT_EQ(pBox->text(), QString::fromUtf8(kNewVersionText));
  EXPECT_EQ(pBox->standardButtons(), QMessageBox::Yes | QMessageBox::No);

  // The box deletes itself after the click, so the guard is polled until null before the opened
  // page is checked.
  QPointer<QMessageBox> pGuard(pBox);
  pBox->button(QMessageBox::Yes)->click();
  QTRY_VERIFY_WITH_TIMEOUT(pGuard.isNull(), 5000); // the box deletes itself
  ASSERT_EQ(catcher.m_opened.size(), 1);
  EXPECT_EQ(catcher.m_opened.front(), QUrl(QStringLiteral("https://example.invalid/new")));
}

TEST(CUpdateNotifier, NoAnswerNoPageAndNothingShownAtStartUp)
{
  CUrlCatcher catcher;
  QWidget window;
  CLoopbackHttpServer server;
  // Up to date, then failing: the start-up check reports neither.
  for (const std::string& strResponse :
       {CLoopbackHttpServer::Ok("3|0|https://example.invalid/"), CLoopbackHttpServer::Ok("")}) {
    server.SetResponse(strResponse);
    // The server is shared by both iterations, so the count is taken before each start to wait for
    // that iteration's own request.
    const int nBefore = server.RequestCount();
    CUpdateNotifier* pNotifier = StartUpdateCheckThread(&window, server.BaseUrl(), 0);
    QSignalSpy spy(pNotifier, &CUpdateNotifier::BoxShown);
    QTRY_VERIFY_WITH_TIMEOUT(server.RequestCount() > nBefore, 10000);
    // Once the request has arrived, 300 ms is allowed for a box that must not appear.
    EXPECT_FALSE(spy.wait(300));
  }

  // "No" opens nothing.
  CUpdateNotifier notifier(&window);
  QSignalSpy spy(&notifier, &CUpdateNotifier::BoxShown);
  notifier.Link()->AskToOpenPage("question", "https://example.invalid/");
  QMessageBox* pBox = WaitForBox(spy);
  ASSERT_NE(pBox, nullptr);
  pBox->button(QMessageBox::No)->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(catcher.m_opened.isEmpty());
}

TEST(CUpdateNotifier, ReportAllTextsAndAWindowClosedBeforeTheReply)
{
  auto pWindow = std::make_unique<QWidget>();
  // Started before the window existed, attached to it later.
  CUpdateNotifier* pNotifier = new CUpdateNotifier(nullptr);
  pNotifier->SetWindow(pWindow.get());
  QSignalSpy spy(pNotifier, &CUpdateNotifier::BoxShown);
  CUpdateCheck check(pNotifier->Link(), true);
  check.CheckUrl(CLoopbackHttpServer::UnreachableUrl());
  QMessageBox* pBox = WaitForBox(spy);
  ASSERT_NE(pBox, nullptr);
  EXPECT_EQ(pBox->text(), QStringLiteral("Unable to check for updates."));
  EXPECT_EQ(pBox->parentWidget(), pWindow.get());
  EXPECT_EQ(pBox->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(pBox->windowTitle(), QStringLiteral("Calderwave"));
  // Calling OnUpToDate directly with version 3.0 produces the up-to-date box without a second
  // request.
  check.OnUpToDate(3u << 16, 0);
  pBox = WaitForBox(spy);
  ASSERT_NE(pBox, nullptr);
  EXPECT_EQ(pBox->text(), QStringLiteral("You already have the latest version of Calderwave installed."));

  // The window (and with it the notifier) goes away while the worker waits for a server that does
  // not answer: the check is stopped, its connection closed and its thread joined before the window
  // is gone; nothing is shown.
  CLoopbackHttpServer server;
  server.SetResponse(CLoopbackHttpServer::Ok("9|0|https://example.invalid/"));
  // The 60 s reply delay keeps the worker blocked on the request, so the window is reset while the
  // request is in flight.
  server.SetReplyDelayMs(60000);
  StartUpdateCheckThread(pWindow.get(), server.BaseUrl(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestCount() == 1; }, 10000));
  pWindow.reset();
  // One hang-up shows the pending connection was closed when the window and notifier went away.
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.HangUpCount() == 1; }, 2000));
  QTest::qWait(600); // nothing may happen
}

#include "CUpdateNotifier_test.moc"
