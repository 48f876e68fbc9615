/*
 * Carries sound-layer error texts to the window. Install registers a handler whose Post turns each
 * text into a queued call, so Show runs on the UI thread. Show passes the text to the attached
 * window, or holds it until AttachWindow shows all held texts in order of arrival.
 */
#include "CSoundErrorRelay.h"

#include "CCalderwaveDlg.h"
#include "SoundErrors.h"

#include <utility>

CSoundErrorRelay::CSoundErrorRelay(QObject* pParent) : QObject(pParent) {}

CSoundErrorRelay::~CSoundErrorRelay()
{
  Uninstall();
}

void CSoundErrorRelay::Install()
{
  SetSoundErrorHandler([this](const std::string& strText) { Post(strText); });
  m_bInstalled = true;
}

void CSoundErrorRelay::Uninstall()
{
  if (m_bInstalled) {
    SetSoundErrorHandler({});
    m_bInstalled = false;
  }
}

void CSoundErrorRelay::AttachWindow(CCalderwaveDlg* pWindow)
{
  m_pWindow = pWindow;
  if (!m_pWindow)
    return;
  // The list is emptied before any text is shown.
  const QStringList listWaiting = std::exchange(m_listWaiting, {});
  for (const QString& strText : listWaiting)
    m_pWindow->ShowDeviceError(strText);
}

// Sound thread (or any other): only copies the text into a queued call; never blocks or shows anything.
void CSoundErrorRelay::Post(const std::string& strText)
{
  const QString strCopy = QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size()));
  QMetaObject::invokeMethod(
      this, [this, strCopy] { Show(strCopy); }, Qt::QueuedConnection);
}

void CSoundErrorRelay::Show(const QString& strText)
{
  if (m_pWindow)
    m_pWindow->ShowDeviceError(strText);
  else
    m_listWaiting.append(strText);
}
