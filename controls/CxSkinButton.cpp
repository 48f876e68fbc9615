#include "CxSkinButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace {

// Draws a picture 1:1 (in device-independent pixels, so 2x pictures suit 2x screens) from the
// top-left corner; a missing picture, or the part of the button it
// does not cover, shows the button face.
void PaintStateBitmap(QPainter& painter, const QPixmap& pix, const QRect& rc, const QColor& colFace)
{
  const QSizeF sizePicture = pix.deviceIndependentSize();
  if (pix.isNull() || sizePicture.width() < rc.width() || sizePicture.height() < rc.height())
    painter.fillRect(rc, colFace);
  if (!pix.isNull())
    painter.drawPixmap(rc.topLeft(), pix);
}

} // namespace

CxSkinButton::CxSkinButton(QWidget* pParent) : CxSkinButton(Push, pParent) {}

CxSkinButton::CxSkinButton(EKind eKind, QWidget* pParent)
    : QAbstractButton(pParent), m_eKind(eKind), m_colText(palette().color(QPalette::ButtonText))
{
  // Hover needs move events without a pressed button.
  setMouseTracking(true);
}

CxSkinButton::~CxSkinButton() = default;

void CxSkinButton::SetKind(EKind eKind)
{
  m_eKind = eKind;
  if (m_eKind == Push)
    m_bChecked = false;
}

bool CxSkinButton::LoadSkinBitmaps(const QString& strNormal, const QString& strPressed,
                                   const QString& strHover)
{
  const QPixmap pixNormal(strNormal);
  const QPixmap pixPressed(strPressed);
  const QPixmap pixHover(strHover);
  LoadSkinBitmaps(pixNormal, pixPressed, pixHover);
  return !pixNormal.isNull() && !pixPressed.isNull() && !pixHover.isNull();
}

void CxSkinButton::LoadSkinBitmaps(const QPixmap& pixNormal, const QPixmap& pixPressed,
                                   const QPixmap& pixHover)
{
  m_pixNormal = pixNormal;
  m_pixPressed = pixPressed;
  m_pixHover = pixHover;
  m_pixDisabled = pixNormal;
}

void CxSkinButton::SetCheck(bool bChecked)
{
  m_bChecked = bChecked && m_eKind != Push;
  if (m_eKind == Radio && bChecked && parentWidget() != nullptr) {
    // The others change only after the current event: each gets a queued uncheck, dropped by Qt if
    // that button is destroyed first.
    const auto siblings = parentWidget()->findChildren<CxSkinButton*>(Qt::FindDirectChildrenOnly);
    for (CxSkinButton* pOther : siblings) {
      if (pOther != this && pOther->m_nGroup == m_nGroup)
        QMetaObject::invokeMethod(
            pOther, [pOther] { pOther->OnSkinUncheck(); }, Qt::QueuedConnection);
    }
  }
  update();
}

void CxSkinButton::OnSkinUncheck()
{
  if (!m_bChecked)
    return;
  m_bChecked = false;
  update();
}

void CxSkinButton::ToggleByUser()
{
  if (m_eKind == CheckBox)
    SetCheck(!m_bChecked);
  else if (m_eKind == Radio)
    SetCheck(true);
}

void CxSkinButton::SetTextColor(const QColor& colText)
{
  m_colText = colText;
  update();
}

QSize CxSkinButton::sizeHint() const
{
  if (!m_pixNormal.isNull())
    return m_pixNormal.deviceIndependentSize().toSize();
  return QSize(44, 44);
}

void CxSkinButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const QRect rc = rect();
  const QColor colFace = palette().color(QPalette::Button);
  QRect rcText = rc.adjusted(2, 0, -2, 0);
  const QString strText = text();
  const int nTextFlags = Qt::AlignCenter | Qt::TextSingleLine;

  if (!isEnabled()) {
    PaintStateBitmap(painter, m_pixDisabled, rc, colFace);
    if (strText.isEmpty())
      return;
    // An engraved caption: a highlight copy under the grey text, one pixel down and right.
    if (m_bChecked)
      rcText.translate(1, 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(rcText, nTextFlags, strText);
    rcText.translate(-1, -1);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rcText, nTextFlags, strText);
    return;
  }

  if (isDown() || m_bChecked) {
    PaintStateBitmap(painter, m_pixPressed, rc, colFace);
    rcText.translate(1, 1);
  } else if (m_pixNormal.isNull()) {
    painter.fillRect(rc, colFace);
  } else {
    PaintStateBitmap(painter, m_bHovering && !m_pixHover.isNull() ? m_pixHover : m_pixNormal, rc, colFace);
  }
  if (!strText.isEmpty()) {
    painter.setPen(m_colText);
    painter.drawText(rcText, nTextFlags, strText);
  }
}

void CxSkinButton::mousePressEvent(QMouseEvent* pEvent)
{
  // The hover look ends with a press and comes back with the next move after the release.
  if (m_bHovering) {
    m_bHovering = false;
    update();
  }
  QAbstractButton::mousePressEvent(pEvent);
  if (pEvent->button() == Qt::LeftButton && isDown())
    m_bHeld = true;
}

void CxSkinButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
  if (pEvent->button() == Qt::LeftButton && m_bHeld && hitButton(pEvent->position().toPoint()))
    ToggleByUser();
  if (pEvent->button() == Qt::LeftButton)
    m_bHeld = false;
  QAbstractButton::mouseReleaseEvent(pEvent);
}

void CxSkinButton::mouseMoveEvent(QMouseEvent* pEvent)
{
  // While held, the base class keeps the pushed look in step with the cursor (pushed inside,
  // normal outside); hover is only tracked while the button is not held.
  if (!m_bHeld && !m_bHovering && rect().contains(pEvent->position().toPoint())) {
    m_bHovering = true;
    update();
  }
  QAbstractButton::mouseMoveEvent(pEvent);
}

void CxSkinButton::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
  // Qt delivers the second press of a double click as a press of its own before this event; only
  // when it did not is the double click itself taken as that press.
  if (isDown()) {
    pEvent->accept();
    return;
  }
  mousePressEvent(pEvent);
}

void CxSkinButton::leaveEvent(QEvent* pEvent)
{
  if (m_bHovering) {
    m_bHovering = false;
    update();
  }
  QAbstractButton::leaveEvent(pEvent);
}

void CxSkinButton::focusOutEvent(QFocusEvent* pEvent)
{
  m_bHeld = false;
  QAbstractButton::focusOutEvent(pEvent);
}

void CxSkinButton::keyPressEvent(QKeyEvent* pEvent)
{
  // Holding Space does not flip the check state with every key repeat.
  if (m_eKind != Push && pEvent->key() == Qt::Key_Space && !pEvent->isAutoRepeat())
    ToggleByUser();
  QAbstractButton::keyPressEvent(pEvent);
}
