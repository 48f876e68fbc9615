/*
 * Forwards the worker's messages to the notifier on the UI thread. Each call converts the UTF-8
 * texts to QString and posts a queued lambda while holding the mutex; Detach takes the same mutex,
 * so once Detach returns nothing more is posted.
 */
#include "CUpdateNotifierLink.h"

#include "CUpdateNotifier.h"

#include <QMetaObject>
#include <QString>

void CUpdateNotifierLink::AskToOpenPage(const std::string& strText, const std::string& strPageUrl)
{
  std::lock_guard lock(m_mutex);
  // Null after Detach: the message is dropped without notice.
  if (m_pNotifier == nullptr)
    return;
  // The queued call runs on the notifier's thread; Qt drops it if the notifier is deleted first.
  QMetaObject::invokeMethod(
      m_pNotifier,
      [pNotifier = m_pNotifier, text = QString::fromStdString(strText),
       url = QString::fromStdString(strPageUrl)] { pNotifier->AskToOpenPage(text, url); },
      Qt::QueuedConnection);
}

void CUpdateNotifierLink::ShowInformation(const std::string& strText)
{
  std::lock_guard lock(m_mutex);
  if (m_pNotifier == nullptr)
    return;
  QMetaObject::invokeMethod(
      m_pNotifier,
      [pNotifier = m_pNotifier, text = QString::fromStdString(strText)] { pNotifier->ShowInformation(text); },
      Qt::QueuedConnection);
}

void CUpdateNotifierLink::Attach(CUpdateNotifier* pNotifier)
{
  std::lock_guard lock(m_mutex);
  m_pNotifier = pNotifier;
}

void CUpdateNotifierLink::Detach()
{
  std::lock_guard lock(m_mutex);
  m_pNotifier = nullptr;
}
