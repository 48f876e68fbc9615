#include "CxSkinButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// What assistive technologies see of a skinned button: a button (a toggle button for the check-box and
// radio kinds, with their check state) whose actions act like a click.
class CxSkinButtonAccessible : public QAccessibleWidget {
public:
  explicit CxSkinButtonAccessible(CxSkinButton* pButton) : QAccessibleWidget(pButton, QAccessible::Button) {}

  QString text(QAccessible::Text eText) const override
  {
    QString str = QAccessibleWidget::text(eText);
    if (eText == QAccessible::Name && str.isEmpty())
      str = Button()->text().isEmpty() ? Button()->toolTip() : Button()->text();
    return str;
  }
  QAccessible::State state() const override
  {
    QAccessible::State st = QAccessibleWidget::state();
    st.pressed = Button()->isDown();
    if (Button()->Kind() != CxSkinButton::Push) {
      st.checkable = true;
      st.checked = Button()->GetCheck();
    }
    return st;
  }
  QStringList actionNames() const override
  {
    if (!widget()->isEnabled())
      return QAccessibleWidget::actionNames();
    QStringList names{pressAction()};
    if (Button()->Kind() != CxSkinButton::Push)
      names.append(toggleAction());
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& strAction) override
  {
    if (widget()->isEnabled() && (strAction == pressAction() || strAction == toggleAction()))
      Button()->Activate();
    else
      QAccessibleWidget::doAction(strAction);
  }

private:
  CxSkinButton* Button() const { return static_cast<CxSkinButton*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString& strClassName, QObject* pObject)
{
  if (strClassName == QLatin1String("CxSkinButton") && pObject && pObject->isWidgetType())
    return new CxSkinButtonAccessible(static_cast<CxSkinButton*>(pObject));
  return nullptr;
}

// The ring of a focused button: light and dark, so that it shows on every picture.
void PaintFocusRing(QPainter& painter, const QRect& rc)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255), 1));
  painter.drawRect(rc.adjusted(0, 0, -1, -1));
  painter.setPen(QPen(QColor(0, 90, 200), 2));
  painter.drawRect(rc.adjusted(2, 2, -2, -2));
  painter.restore();
}

} // namespace

CxSkinButton::CxSkinButton(QWidget* pParent) : CxSkinButton(Push, pParent) {}

CxSkinButton::CxSkinButton(EKind eKind, QWidget* pParent)
    : QAbstractButton(pParent), m_eKind(eKind), m_colText(palette().color(QPalette::ButtonText))
{
  // Hover needs move events without a pressed button.
  setMouseTracking(true);
  static const bool s_bFactory = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)s_bFactory;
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
  const bool bWas = m_bChecked;
  m_bChecked = bChecked && m_eKind != Push;
  if (m_bChecked != bWas && QAccessible::isActive()) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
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
  if (m_bChecked)
    SetCheck(false);
}

void CxSkinButton::Activate()
{
  if (!isEnabled())
    return;
  ToggleByUser();
  click();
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
  if (hasFocus() && m_bFocusRing)
    PaintFocusRing(painter, rc);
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

void CxSkinButton::focusInEvent(QFocusEvent* pEvent)
{
  // The ring is for the keyboard: a button that took the focus with a click keeps its picture as it
  // is; coming back to the window keeps what the button showed before.
  if (pEvent->reason() == Qt::MouseFocusReason)
    m_bFocusRing = false;
  else if (pEvent->reason() != Qt::ActiveWindowFocusReason && pEvent->reason() != Qt::PopupFocusReason)
    m_bFocusRing = true;
  QAbstractButton::focusInEvent(pEvent);
}

void CxSkinButton::focusOutEvent(QFocusEvent* pEvent)
{
  m_bHeld = false;
  QAbstractButton::focusOutEvent(pEvent);
}

void CxSkinButton::keyPressEvent(QKeyEvent* pEvent)
{
  if (!m_bFocusRing) {
    m_bFocusRing = true;
    update();
  }
  const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
  if (bEnter && (pEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Enter presses the focused button, once per key press.
    if (!pEvent->isAutoRepeat())
      Activate();
    pEvent->accept();
    return;
  }
  // Holding Space does not flip the check state with every key repeat.
  if (m_eKind != Push && pEvent->key() == Qt::Key_Space && !pEvent->isAutoRepeat())
    ToggleByUser();
  QAbstractButton::keyPressEvent(pEvent);
}
