#include "CLoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

// Every poll waits at most this long, which bounds how late the server thread notices m_bStop and
// how long the destructor's join can take.
constexpr int kPollMs = 20;
constexpr size_t kPieceBytes = 300;

int ListenOnLoopback(int* pPort)
{
  const int nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (nSocket < 0)
    throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname then reads back the one it chose.
  addr.sin_port = 0;
  socklen_t nLen = sizeof addr;
  if (bind(nSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(nSocket, 8) != 0 ||
      getsockname(nSocket, reinterpret_cast<sockaddr*>(&addr), &nLen) != 0) {
    close(nSocket);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  *pPort = ntohs(addr.sin_port);
  return nSocket;
}

} // namespace

CLoopbackHttpServer::CLoopbackHttpServer() : m_strResponse(Ok(""))
{
  // The socket and port must be set before the thread starts, because Run reads m_nListen at once.
  m_nListen = ListenOnLoopback(&m_nPort);
  m_thread = std::thread(&CLoopbackHttpServer::Run, this);
}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
  // The flag must be set before join, or Run would never leave its loop; the listening socket is
  // closed only after the thread polling it has ended.
  m_bStop = true;
  m_thread.join();
  close(m_nListen);
}

void CLoopbackHttpServer::SetResponse(std::string strResponse)
{
  std::lock_guard lock(m_mutex);
  m_strResponse = std::move(strResponse);
}

std::string CLoopbackHttpServer::BaseUrl() const
{
  return "http://127.0.0.1:" + std::to_string(m_nPort) + "/php/update/cldwupdate.php";
}

std::string CLoopbackHttpServer::LastRequest() const
{
  std::lock_guard lock(m_mutex);
  return m_strLastRequest;
}

std::string CLoopbackHttpServer::Ok(const std::string& strBody)
{
  return WithStatus("200 OK", strBody);
}

std::string CLoopbackHttpServer::WithStatus(const std::string& strStatus, const std::string& strBody)
{
  return "HTTP/1.1 " + strStatus +
         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(strBody.size()) +
         "\r\nConnection: close\r\n\r\n" + strBody;
}

std::string CLoopbackHttpServer::UnreachableUrl()
{
  int nPort = 0;
  const int nSocket = ListenOnLoopback(&nPort);
  close(nSocket); // the port is free again and nothing listens on it
  return "http://127.0.0.1:" + std::to_string(nPort) + "/php/update/cldwupdate.php";
}

void CLoopbackHttpServer::Run()
{
  while (!m_bStop) {
    pollfd pfd{m_nListen, POLLIN, 0};
    if (poll(&pfd, 1, kPollMs) <= 0)
      continue;
    const int nSocket = accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC);
    if (nSocket < 0)
      continue;
    Answer(nSocket);
    close(nSocket);
  }
}

void CLoopbackHttpServer::Answer(int nSocket)
{
  std::string strHead;
  char buffer[1024];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Stops at the first blank line or after 5 s; any bytes after the head that came in the same
  // read stay in strHead.
  while (strHead.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd pfd{nSocket, POLLIN, 0};
    if (poll(&pfd, 1, kPollMs) <= 0)
      continue;
    const ssize_t nRead = recv(nSocket, buffer, sizeof buffer, 0);
    // Zero means the client closed before the head was complete; such a connection is neither
    // recorded nor counted.
    if (nRead <= 0)
      return;
    strHead.append(buffer, static_cast<size_t>(nRead));
  }
  std::string strResponse;
  {
    std::lock_guard lock(m_mutex);
    m_strLastRequest = strHead;
    strResponse = m_strResponse;
  }
  // Counted even when the 5 s deadline ran out with an incomplete head.
  ++m_nRequests;
  // The delay ends early when the server stops or the client hangs up (counted).
  const auto replyAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_nReplyDelayMs.load());
  while (std::chrono::steady_clock::now() < replyAt) {
    if (m_bStop)
      return;
    pollfd pfd{nSocket, POLLIN, 0};
    if (poll(&pfd, 1, kPollMs) <= 0)
      continue;
    // Extra bytes from the client are discarded; only end of stream or an error counts as a
    // hang-up.
    if (recv(nSocket, buffer, sizeof buffer, 0) <= 0) {
      ++m_nHangUps;
      return;
    }
  }
  // Small pieces, so the client gathers the reply from several reads.
  for (size_t nSent = 0; nSent < strResponse.size();) {
    // A 650-byte response goes out as 300, 300 and 50 bytes; a short write just advances nSent by
    // what was actually sent.
    const size_t nPiece = std::min(kPieceBytes, strResponse.size() - nSent);
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; send then fails and Answer returns.
    const ssize_t nWritten = send(nSocket, strResponse.data() + nSent, nPiece, MSG_NOSIGNAL);
    if (nWritten <= 0)
      return;
    nSent += static_cast<size_t>(nWritten);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Half-closing marks the end of the reply before Run closes the socket.
  shutdown(nSocket, SHUT_WR);
}
