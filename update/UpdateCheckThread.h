#pragma once

#include <memory>
#include <stop_token>
#include <string>

class CUpdateNotifier;
class CUpdateNotifierLink;
class QWidget;

// Entry of the update-check worker thread: waits nDelayMs, asks the update server once (strBaseUrl,
// or UpdateBaseUrl() when empty) without reporting "up to date" or "failed", and ends. A stop request
// ends the wait at once and aborts the request; nothing is reported then. Any exception is
// swallowed: the check is silent when it cannot run. Worker thread: no widgets; it reaches the user
// only through pLink.
void UpdateCheckThread(std::stop_token stopToken, std::shared_ptr<CUpdateNotifierLink> pLink,
                       std::string strBaseUrl, int nDelayMs);

// UI thread: starts the once-per-start update check on a worker thread (six seconds of delay by
// default, so start-up is never held up). A newer version is offered in a box owned by pWindow (may
// be null: no owner) that does not block it. Returns the notifier, a child of pWindow (or of the
// application), which owns the worker: when it goes (with the window), the check is stopped and its
// thread joined (CUpdateCheckWorker). Returns null and starts nothing when
// strBaseUrl is empty and the build has no update server (UpdateServerConfigured).
CUpdateNotifier* StartUpdateCheckThread(QWidget* pWindow, std::string strBaseUrl = {}, int nDelayMs = 6000);
