// The scrolling one-line label.
#include "CMarqueeLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimerEvent>

namespace {

// One scroll cycle is the text width plus this gap, so a 200 px text wraps its offset at 240 px.
constexpr int kGapPx = 40; // between the end of the text and its next start

} // namespace

CMarqueeLabel::CMarqueeLabel(QWidget* pParent) : QWidget(pParent)
{
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CMarqueeLabel::SetText(const QString& strText)
{
  if (strText == m_strText)
    return;
  m_strText = strText;
  // A new text starts again at the left edge.
  m_nOffset = 0;
  setToolTip(strText);
  // paintEvent chooses between still and scrolling drawing by whether the timer runs, so the timer
  // must be settled before the repaint.
  UpdateScrolling();
  update();
}

void CMarqueeLabel::UpdateScrolling()
{
  // A hidden widget never scrolls, and a text exactly as wide as the widget stays still.
  const bool bScroll = isVisible() && fontMetrics().horizontalAdvance(m_strText) > width();
  if (bScroll && !m_timer.isActive())
    m_timer.start(kStepMs, Qt::PreciseTimer, this);
  else if (!bScroll) {
    m_timer.stop();
    m_nOffset = 0;
  }
}

void CMarqueeLabel::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  const QFontMetrics metrics = fontMetrics();
  const int nBaseline = (height() + metrics.ascent() - metrics.descent()) / 2;
  if (!m_timer.isActive()) {
    painter.drawText(0, nBaseline, m_strText);
    return;
  }
  const int nCycle = metrics.horizontalAdvance(m_strText) + kGapPx;
  painter.drawText(-m_nOffset, nBaseline, m_strText);
  // The second copy trails the first by one cycle, so it enters from the right as the first leaves
  // on the left.
  painter.drawText(nCycle - m_nOffset, nBaseline, m_strText);
}

void CMarqueeLabel::timerEvent(QTimerEvent* pEvent)
{
  if (pEvent->timerId() != m_timer.timerId()) {
    QWidget::timerEvent(pEvent);
    return;
  }
  const int nCycle = fontMetrics().horizontalAdvance(m_strText) + kGapPx;
  // With a 240 px cycle, offset 239 steps to 0, where the second copy sits exactly where the first
  // began.
  m_nOffset = (m_nOffset + 1) % std::max(1, nCycle);
  update();
}

void CMarqueeLabel::resizeEvent(QResizeEvent* pEvent)
{
  QWidget::resizeEvent(pEvent);
  UpdateScrolling();
}

void CMarqueeLabel::showEvent(QShowEvent* pEvent)
{
  QWidget::showEvent(pEvent);
  UpdateScrolling();
}

void CMarqueeLabel::hideEvent(QHideEvent* pEvent)
{
  QWidget::hideEvent(pEvent);
  // The offset is kept, so showing the widget again resumes scrolling from where it stopped.
  m_timer.stop();
}
