#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>

class CUpdateNotifierLink;

// Version words as in a file-version record: the high word is major * 65536 + minor, the low word
// build * 65536 + revision. Fills both from the version this program was built as and returns 1,
// or returns 0 (leaving the outputs alone) when an output is missing.
int GetOwnFileVersion(uint32_t* pHigh, uint32_t* pLow);

// True when the build was configured with an update server (CALDERWAVE_UPDATE_BASE_URL not empty).
// Without one there is no update check: nothing is ever sent.
bool UpdateServerConfigured();

// The update server's query address without its query string: the base address the build was
// configured with (CALDERWAVE_UPDATE_BASE_URL) followed by "/php/update/cldwupdate.php"; empty when
// no server is configured.
std::string UpdateBaseUrl();

// The request address for the given version words: strBaseUrl + "?m=<high>&s=<low>", both in
// lower-case hexadecimal without leading zeros.
std::string UpdateQueryUrl(const std::string& strBaseUrl, uint32_t nHigh, uint32_t nLow);

// One question to the update server: sends our version words, reads the announced version and
// reports one of three outcomes through the virtual handlers. Runs wholly on the calling thread and
// blocks for the length of the request; meant for the update-check worker thread. A stop requested
// through the token given at construction aborts the request within libcurl's progress period
// (well under a second while a transfer waits); nothing is reported then. The handlers of
// this class hand their messages to the UI thread through the link given at construction (no link:
// nothing is shown); a subclass may report elsewhere.
class CUpdateCheck {
public:
  // bReportAll: also report "up to date" and "check failed" (the start-up check leaves it off).
  explicit CUpdateCheck(std::shared_ptr<CUpdateNotifierLink> pLink = {}, bool bReportAll = false,
                        std::stop_token stopToken = {});

  // Worker thread: the whole check against strBaseUrl (query string appended here). No widgets.
  virtual void CheckUrl(const std::string& strBaseUrl);
  // Worker thread: CheckUrl with UpdateBaseUrl(); does nothing (reports nothing) when no update
  // server is configured.
  virtual void CheckForUpdate();
  virtual ~CUpdateCheck();

  // Worker thread: the server announces nNewHigh, greater than nHigh. Asks whether to open
  // strPageUrl, whatever m_bReportAll says. nReserved is always 0.
  virtual void OnNewVersion(uint32_t nHigh, uint32_t nLow, uint32_t nNewHigh, uint32_t nReserved,
                            const std::string& strPageUrl);
  // Worker thread: the announced version is not newer; reported only with m_bReportAll.
  virtual void OnUpToDate(uint32_t nHigh, uint32_t nLow);
  // Worker thread: the server could not be reached, refused the request or sent nothing;
  // reported only with m_bReportAll.
  virtual void OnCheckFailed(uint32_t nHigh, uint32_t nLow);

  bool m_bReportAll = false;

protected:
  // Worker thread: runs the request on the prepared libcurl handle hUrl and gathers the reply into
  // strReply under the reply rules (at most 1024 bytes, no byte 0xFF). *pHttpStatus receives the
  // server's status code, 0 when no answer came at all. A transfer that breaks off after the
  // server answered keeps what arrived. Returns true when the reply is usable.
  bool ReadReply(void* hUrl, std::string& strReply, long* pHttpStatus);

private:
  std::shared_ptr<CUpdateNotifierLink> m_pLink;
  std::stop_token m_stopToken;
};
