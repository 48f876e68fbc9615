/*
 * Shows the update check's messages on the UI thread and owns its worker. Attaching to the link at
 * construction lets queued calls from the worker reach this object; each box is non-modal, deletes
 * itself when closed and is announced through BoxShown.
 */
#include "CUpdateNotifier.h"

#include "CUpdateCheckWorker.h"
#include "CUpdateNotifierLink.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

// Parented to the window when there is one, else to the application, so the notifier is always
// deleted along with one of them.
CUpdateNotifier::CUpdateNotifier(QWidget* pWindow)
    : QObject(pWindow != nullptr ? static_cast<QObject*>(pWindow) : QCoreApplication::instance()),
      m_pWindow(pWindow), m_pLink(std::make_shared<CUpdateNotifierLink>())
{
  m_pLink->Attach(this);
}

CUpdateNotifier::~CUpdateNotifier()
{
  // Nothing more reaches this notifier; then the check is stopped and its thread joined.
  m_pLink->Detach();
  // Detach comes first so no new message can be queued during teardown; resetting the worker then
  // waits for the thread within its bound.
  m_pWorker.reset();
}

void CUpdateNotifier::AdoptWorker(std::unique_ptr<CUpdateCheckWorker> pWorker)
{
  m_pWorker = std::move(pWorker);
}

void CUpdateNotifier::SetWindow(QWidget* pWindow)
{
  m_pWindow = pWindow;
  setParent(pWindow != nullptr ? static_cast<QObject*>(pWindow) : QCoreApplication::instance());
}

QMessageBox* CUpdateNotifier::MakeBox(const QString& strText)
{
  auto* pBox = new QMessageBox(QMessageBox::Information, tr("Calderwave"), strText, QMessageBox::NoButton,
                               m_pWindow.data());
  pBox->setAttribute(Qt::WA_DeleteOnClose);
  // The window stays usable while the box is open.
  pBox->setWindowModality(Qt::NonModal);
  pBox->setModal(false);
  return pBox;
}

void CUpdateNotifier::AskToOpenPage(const QString& strText, const QString& strPageUrl)
{
  QMessageBox* pBox = MakeBox(strText);
  pBox->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  pBox->setDefaultButton(QMessageBox::Yes);
  // The box is the connection's context, so the handler goes away with the box; only a click on
  // Yes opens the page.
  connect(pBox, &QMessageBox::finished, pBox, [pBox, strPageUrl](int) {
    if (pBox->standardButton(pBox->clickedButton()) == QMessageBox::Yes)
      OpenWebPage(strPageUrl);
  });
  pBox->show();
  Q_EMIT BoxShown(pBox);
}

void CUpdateNotifier::ShowInformation(const QString& strText)
{
  QMessageBox* pBox = MakeBox(strText);
  pBox->setStandardButtons(QMessageBox::Ok);
  pBox->show();
  Q_EMIT BoxShown(pBox);
}

bool OpenWebPage(const QString& strUrl)
{
  const QUrl url(strUrl.trimmed(), QUrl::StrictMode);
  const QString strScheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (strScheme != QLatin1String("http") && strScheme != QLatin1String("https")))
    return false;
  return QDesktopServices::openUrl(url);
}
