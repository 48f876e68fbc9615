#pragma once

#include <mutex>
#include <string>

class CUpdateNotifier;

// The update-check worker's only way to the user: queues messages for the CUpdateNotifier on the UI
// thread. The worker holds it by shared_ptr, so it stays valid after the notifier (and the window
// that owns it) is gone; messages sent then are dropped.
class CUpdateNotifierLink {
public:
  // Any thread: queues the Yes/No question that offers to open strPageUrl (texts in UTF-8).
  void AskToOpenPage(const std::string& strText, const std::string& strPageUrl);
  // Any thread: queues an information box with strText (UTF-8).
  void ShowInformation(const std::string& strText);

  // UI thread: the notifier attaches itself at construction and detaches in its destructor.
  void Attach(CUpdateNotifier* pNotifier);
  void Detach();

private:
  std::mutex m_mutex; // held while posting, so the notifier cannot be destroyed in between
  CUpdateNotifier* m_pNotifier = nullptr;
};
