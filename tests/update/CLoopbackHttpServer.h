#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

// A tiny HTTP server on 127.0.0.1 (a free port) for the update check's tests. It answers every
// request with the same raw bytes, written in small pieces, and then closes the connection.
class CLoopbackHttpServer {
public:
  CLoopbackHttpServer();
  ~CLoopbackHttpServer();
  CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
  CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

  // The raw response (status line, headers, body) sent to every request.
  void SetResponse(std::string strResponse);
  // Waits this long after reading a request before answering (a stalled server); the wait ends
  // early when the client hangs up or the server is destroyed.
  void SetReplyDelayMs(int nDelayMs) { m_nReplyDelayMs = nDelayMs; }

  // "http://127.0.0.1:<port>/php/update/cldwupdate.php"
  std::string BaseUrl() const;
  // The last request's head (request line and headers), empty before the first.
  std::string LastRequest() const;
  int RequestCount() const { return m_nRequests; }
  // Requests whose client closed the connection while the server had not yet answered.
  int HangUpCount() const { return m_nHangUps; }

  // A 200 response carrying strBody with its Content-Length.
  static std::string Ok(const std::string& strBody);
  // A response with the given status line and body.
  static std::string WithStatus(const std::string& strStatus, const std::string& strBody);

  // A loopback address on which nothing listens (connections are refused).
  static std::string UnreachableUrl();

private:
  // Server thread: accepts and answers until m_bStop; no gtest assertions here.
  void Run();
  void Answer(int nSocket);

  int m_nListen = -1;
  int m_nPort = 0;
  std::atomic<bool> m_bStop{false};
  std::atomic<int> m_nRequests{0};
  std::atomic<int> m_nHangUps{0};
  std::atomic<int> m_nReplyDelayMs{0};
  mutable std::mutex m_mutex;
  std::string m_strResponse;
  std::string m_strLastRequest;
  std::thread m_thread;
};
