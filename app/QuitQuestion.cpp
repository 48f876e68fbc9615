// Asking before Escape ends a running recording.
#include "QuitQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace QuitQuestion {

// The box is created on the heap as a child of the window, and WA_DeleteOnClose deletes it once it
// closes. The returned pointer is valid only while the box is open.
QMessageBox* Ask(QWidget& window, std::function<void()> quit)
{
  auto* pBox = new QMessageBox(QMessageBox::Question, QStringLiteral("Calderwave"),
                               QCoreApplication::translate("QuitQuestion",
                                                           "A recording is running. Stop it and quit Calderwave?"),
                               QMessageBox::NoButton, &window);
  pBox->setObjectName(QStringLiteral("QuitQuestion"));
  pBox->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* pQuit =
      pBox->addButton(QCoreApplication::translate("QuitQuestion", "&Stop and Quit"), QMessageBox::AcceptRole);
  pQuit->setObjectName(QStringLiteral("StopAndQuitButton"));
  QPushButton* pKeep =
      pBox->addButton(QCoreApplication::translate("QuitQuestion", "&Keep Recording"), QMessageBox::RejectRole);
  pKeep->setObjectName(QStringLiteral("KeepRecordingButton"));
  // Making Keep both the default and the escape button means Enter, Escape and closing the box all
  // keep the recording.
  pBox->setDefaultButton(pKeep);
  pBox->setEscapeButton(pKeep);
  pBox->setWindowModality(Qt::WindowModal);
  // The connection has the box as its context, so it goes away with the box. Only the Stop and
  // Quit button runs quit.
  QObject::connect(pBox, &QMessageBox::buttonClicked, pBox, [pQuit, quit = std::move(quit)](QAbstractButton* pButton) {
    if (pButton == pQuit)
      quit();
  });
  // show() rather than exec(): the call returns at once, and the window-modal box blocks input
  // only to its window.
  pBox->show();
  return pBox;
}

} // namespace QuitQuestion
