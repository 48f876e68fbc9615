// One update check over libcurl (loaded at run time), and the version words it sends.
#include "CUpdateCheck.h"

#include "CDynamicLibrary.h"
#include "CUpdateNotifierLink.h"
#include "UpdateReply.h"

#include <QCoreApplication>

#include <curl/curl.h>

#include <cstdio>
#include <memory>

#ifndef CALDERWAVE_UPDATE_BASE_URL
#error "CALDERWAVE_UPDATE_BASE_URL must be defined by the build"
#endif

namespace {

constexpr const char* kUpdatePath = "/php/update/cldwupdate.php";
constexpr const char* kUserAgent = "Update search";
constexpr long kConnectTimeoutS = 20;
constexpr long kTransferTimeoutS = 60;
constexpr long kMaxRedirects = 5;

// libcurl, loaded when the first check runs: the program starts without it (and without the TLS
// and directory-service libraries it pulls in), and most runs never check at all.
struct CCurlApi {
  decltype(&curl_global_init) pGlobalInit = nullptr;
  decltype(&curl_easy_init) pEasyInit = nullptr;
  decltype(&curl_easy_cleanup) pEasyCleanup = nullptr;
  decltype(&curl_easy_setopt) pEasySetopt = nullptr;
  decltype(&curl_easy_perform) pEasyPerform = nullptr;
  decltype(&curl_easy_getinfo) pEasyGetinfo = nullptr;
  decltype(&curl_slist_append) pSlistAppend = nullptr;
  decltype(&curl_slist_free_all) pSlistFreeAll = nullptr;
  bool bLoaded = false;
  std::unique_ptr<CDynamicLibrary> pLibrary;
};

// Any thread; the first call loads the library and runs its global initialisation, once per
// process. The library stays loaded until the process ends.
const CCurlApi& Curl()
{
  static const CCurlApi s_api = [] {
    CCurlApi api;
    std::unique_ptr<CDynamicLibrary> pLibrary =
        CDynamicLibrary::Open({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    if (!pLibrary)
      return api;
    const CDynamicLibrary& lib = *pLibrary;
    api.bLoaded = lib.Resolve("curl_global_init", api.pGlobalInit) &&
                  lib.Resolve("curl_easy_init", api.pEasyInit) &&
                  lib.Resolve("curl_easy_cleanup", api.pEasyCleanup) &&
                  lib.Resolve("curl_easy_setopt", api.pEasySetopt) &&
                  lib.Resolve("curl_easy_perform", api.pEasyPerform) &&
                  lib.Resolve("curl_easy_getinfo", api.pEasyGetinfo) &&
                  lib.Resolve("curl_slist_append", api.pSlistAppend) &&
                  lib.Resolve("curl_slist_free_all", api.pSlistFreeAll);
    if (api.bLoaded && api.pGlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      api.bLoaded = false;
    // Never closed: a check may still run on its worker thread while the process ends.
    pLibrary->KeepLoaded();
    api.pLibrary = std::move(pLibrary);
    return api;
  }();
  return s_api;
}

struct CCurlEasyDeleter {
  void operator()(CURL* p) const { Curl().pEasyCleanup(p); }
};
struct CCurlListDeleter {
  void operator()(curl_slist* p) const { Curl().pSlistFreeAll(p); }
};
using CCurlEasy = std::unique_ptr<CURL, CCurlEasyDeleter>;
using CCurlList = std::unique_ptr<curl_slist, CCurlListDeleter>;

struct CReplyTarget {
  std::string* pReply = nullptr;
  bool bUnusable = false;
};

// libcurl write callback, on the update-check worker thread: gathers bytes only, no Qt.
size_t OnReplyBytes(char* pData, size_t nSize, size_t nCount, void* pUser)
{
  auto* pTarget = static_cast<CReplyTarget*>(pUser);
  const size_t nBytes = nSize * nCount;
  if (AppendReplyChunk(*pTarget->pReply, std::string_view(pData, nBytes)) != EReplyChunk::Continue) {
    pTarget->bUnusable = true;
    return 0; // ends the transfer
  }
  return nBytes;
}

// libcurl progress callback, on the update-check worker thread: a non-zero result aborts the transfer.
int OnTransferProgress(void* pUser, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
  return static_cast<const std::stop_token*>(pUser)->stop_requested() ? 1 : 0;
}

} // namespace

int GetOwnFileVersion(uint32_t* pHigh, uint32_t* pLow)
{
  if (pHigh == nullptr || pLow == nullptr)
    return 0;
  *pHigh = (static_cast<uint32_t>(CALDERWAVE_VERSION_MAJOR) << 16) |
           static_cast<uint32_t>(CALDERWAVE_VERSION_MINOR);
  *pLow = (static_cast<uint32_t>(CALDERWAVE_VERSION_PATCH) << 16) |
          static_cast<uint32_t>(CALDERWAVE_VERSION_TWEAK);
  return 1;
}

bool UpdateServerConfigured()
{
  return CALDERWAVE_UPDATE_BASE_URL[0] != '\0';
}

std::string UpdateBaseUrl()
{
  if (!UpdateServerConfigured())
    return {};
  std::string strBase = CALDERWAVE_UPDATE_BASE_URL;
  while (!strBase.empty() && strBase.back() == '/')
    strBase.pop_back();
  return strBase + kUpdatePath;
}

std::string UpdateQueryUrl(const std::string& strBaseUrl, uint32_t nHigh, uint32_t nLow)
{
  char query[64];
  std::snprintf(query, sizeof query, "?m=%x&s=%x", nHigh, nLow);
  return strBaseUrl + query;
}

CUpdateCheck::CUpdateCheck(std::shared_ptr<CUpdateNotifierLink> pLink, bool bReportAll,
                           std::stop_token stopToken)
    : m_bReportAll(bReportAll), m_pLink(std::move(pLink)), m_stopToken(std::move(stopToken))
{
}

CUpdateCheck::~CUpdateCheck() = default;

void CUpdateCheck::CheckForUpdate()
{
  if (!UpdateServerConfigured())
    return;
  CheckUrl(UpdateBaseUrl());
}

void CUpdateCheck::CheckUrl(const std::string& strBaseUrl)
{
  uint32_t nHigh = 0;
  uint32_t nLow = 0;
  if (!GetOwnFileVersion(&nHigh, &nLow))
    return;
  const std::string strUrl = UpdateQueryUrl(strBaseUrl, nHigh, nLow);

  const CCurlApi& curl = Curl();
  CCurlEasy pCurl(curl.bLoaded ? curl.pEasyInit() : nullptr);
  if (!pCurl) {
    OnCheckFailed(nHigh, nLow);
    return;
  }
  CURL* hUrl = pCurl.get();
  // Always ask the server itself, never a cache on the way.
  CCurlList pHeaders(curl.pSlistAppend(nullptr, "Cache-Control: no-cache"));
  if (pHeaders)
    curl.pSlistAppend(pHeaders.get(), "Pragma: no-cache");
  curl.pEasySetopt(hUrl, CURLOPT_URL, strUrl.c_str());
  curl.pEasySetopt(hUrl, CURLOPT_USERAGENT, kUserAgent);
  curl.pEasySetopt(hUrl, CURLOPT_HTTPHEADER, pHeaders.get());
  curl.pEasySetopt(hUrl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.pEasySetopt(hUrl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.pEasySetopt(hUrl, CURLOPT_FOLLOWLOCATION, 1L);
  curl.pEasySetopt(hUrl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl.pEasySetopt(hUrl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutS);
  curl.pEasySetopt(hUrl, CURLOPT_TIMEOUT, kTransferTimeoutS);
  curl.pEasySetopt(hUrl, CURLOPT_NOSIGNAL, 1L);
  // A stop request (the program ending) aborts the transfer wherever it waits.
  curl.pEasySetopt(hUrl, CURLOPT_XFERINFOFUNCTION, &OnTransferProgress);
  curl.pEasySetopt(hUrl, CURLOPT_XFERINFODATA, &m_stopToken);
  curl.pEasySetopt(hUrl, CURLOPT_NOPROGRESS, 0L);
  // Proxies come from the environment (http_proxy, https_proxy, no_proxy), libcurl's default.

  std::string strReply;
  long nHttpStatus = 0;
  const bool bUsable = ReadReply(hUrl, strReply, &nHttpStatus);
  if (m_stopToken.stop_requested())
    return;
  // No answer at all, or an error page instead of the reply: the check failed. An error page must
  // not be read as a version announcement ("404 Not Found" would announce version 404).
  if (nHttpStatus < 200 || nHttpStatus > 299) {
    OnCheckFailed(nHigh, nLow);
    return;
  }
  if (!bUsable)
    return;
  if (strReply.empty()) {
    OnCheckFailed(nHigh, nLow);
    return;
  }
  const CUpdateReply reply = ParseUpdateReply(strReply);
  if (reply.nAnnouncedVersion > nHigh)
    OnNewVersion(nHigh, nLow, reply.nAnnouncedVersion, 0, reply.strPageUrl);
  else
    OnUpToDate(nHigh, nLow);
}

bool CUpdateCheck::ReadReply(void* hUrl, std::string& strReply, long* pHttpStatus)
{
  strReply.clear();
  const CCurlApi& curl = Curl();
  if (!curl.bLoaded || hUrl == nullptr) {
    if (pHttpStatus != nullptr)
      *pHttpStatus = 0;
    return false;
  }
  CReplyTarget target;
  target.pReply = &strReply;
  curl.pEasySetopt(hUrl, CURLOPT_WRITEFUNCTION, &OnReplyBytes);
  curl.pEasySetopt(hUrl, CURLOPT_WRITEDATA, &target);
  // A transfer error after the server answered counts as the end of the reply: what arrived is kept.
  curl.pEasyPerform(hUrl);
  long nStatus = 0;
  if (curl.pEasyGetinfo(hUrl, CURLINFO_RESPONSE_CODE, &nStatus) != CURLE_OK)
    nStatus = 0;
  if (pHttpStatus != nullptr)
    *pHttpStatus = nStatus;
  return !target.bUnusable && IsReplyUsable(strReply);
}

void CUpdateCheck::OnNewVersion(uint32_t nHigh, uint32_t, uint32_t nNewHigh, uint32_t,
                                const std::string& strPageUrl)
{
  if (!m_pLink)
    return;
  const std::string strText =
      QCoreApplication::translate(
          "CUpdateCheck", "You currently use version %1.%2 of this program. The newest version %3.%4 is "
                          "available online. Do you want to see more information?")
          .arg(nHigh / 65536)
          .arg(nHigh % 65536)
          .arg(nNewHigh / 65536)
          .arg(nNewHigh % 65536)
          .toStdString();
  m_pLink->AskToOpenPage(strText, strPageUrl);
}

void CUpdateCheck::OnUpToDate(uint32_t, uint32_t)
{
  if (m_bReportAll && m_pLink)
    m_pLink->ShowInformation(
        QCoreApplication::translate("CUpdateCheck",
                                    "You already have the latest version of Calderwave installed.")
            .toStdString());
}

void CUpdateCheck::OnCheckFailed(uint32_t, uint32_t)
{
  if (m_bReportAll && m_pLink)
    m_pLink->ShowInformation(
        QCoreApplication::translate("CUpdateCheck", "Unable to check for updates.").toStdString());
}
