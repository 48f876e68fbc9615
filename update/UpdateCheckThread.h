#pragma once

#include <memory>
#include <string>

class CUpdateNotifier;
class CUpdateNotifierLink;
class QWidget;

// Entry of the update-check worker thread: waits nDelayMs, asks the update server once (strBaseUrl,
// or UpdateBaseUrl() when empty) without reporting "up to date" or "failed", and ends. Any exception
// is swallowed: the check is silent when it cannot run. Worker thread: no widgets; it reaches the
// user only through pLink.
void UpdateCheckThread(std::shared_ptr<CUpdateNotifierLink> pLink, std::string strBaseUrl, int nDelayMs);

// UI thread: starts the once-per-start update check on a detached worker thread (six seconds of
// delay by default, so start-up is never held up). A newer version is offered in a box owned by
// pWindow (may be null: no owner) that does not block it; if the window is gone by then, nothing is
// shown. Returns the notifier, a child of pWindow (or of the application); returns null and starts
// nothing when strBaseUrl is empty and the build has no update server (UpdateServerConfigured).
CUpdateNotifier* StartUpdateCheckThread(QWidget* pWindow, std::string strBaseUrl = {}, int nDelayMs = 6000);
