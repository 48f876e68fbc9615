#include "CPeakMeterCtrl.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstdlib>

namespace {

QColor DerivedColor(const QColor& col, int nPivot)
{
  return QColor(std::abs(col.red() - nPivot), std::abs(col.green() - nPivot), std::abs(col.blue() - nPivot));
}

// A horizontal line nThickness pixels high over [nLeft, nRight), the end point excluded.
void HorizontalLine(QPainter& painter, int nLeft, int nRight, int nY, int nThickness, const QColor& col)
{
  if (nRight > nLeft)
    painter.fillRect(QRect(nLeft, nY, nRight - nLeft, nThickness), col);
}

} // namespace

CPeakMeterCtrl::CPeakMeterCtrl(QWidget* pParent)
    : QWidget(pParent), m_colBackground(palette().color(QPalette::Button))
{
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, [this] { OnMeterTimer(); });
  // Every pixel is painted from the off-screen frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
  ResetMeter();
}

CPeakMeterCtrl::~CPeakMeterCtrl() = default;

void CPeakMeterCtrl::ResetMeter()
{
  m_vecBands.assign(static_cast<std::size_t>(std::max(m_nBands, 0)),
                    BandState{m_nRangeMax, m_nRangeMax, m_nPeakHoldTicks});
}

void CPeakMeterCtrl::SetMeterBands(int nBands, int nSegments)
{
  m_nBands = nBands;
  m_nSegments = nSegments;
  ResetMeter();
}

void CPeakMeterCtrl::Start(int nPeriodMs)
{
  if (m_bTimerStarted || nPeriodMs < 1)
    return;
  m_nTimerPeriodMs = nPeriodMs;
  m_timer.start(nPeriodMs);
  m_bTimerStarted = true;
}

bool CPeakMeterCtrl::RestartTimer()
{
  if (m_nTimerPeriodMs < 1)
    return false;
  m_timer.start(m_nTimerPeriodMs);
  m_bTimerStarted = true;
  return true;
}

void CPeakMeterCtrl::SetBackgroundColor(const QColor& colBackground)
{
  m_colBackground = colBackground;
}

void CPeakMeterCtrl::ShowGrid(bool bShow)
{
  if (bShow == m_bShowGrid)
    return;
  m_bShowGrid = bShow;
  update();
}

QColor CPeakMeterCtrl::GridColor() const
{
  return DerivedColor(m_colBackground, 51);
}

QColor CPeakMeterCtrl::PeakColor() const
{
  return DerivedColor(m_colBackground, 196);
}

BandState CPeakMeterCtrl::GetBandState(int nBand) const
{
  if (nBand < 0 || static_cast<std::size_t>(nBand) >= m_vecBands.size())
    return {};
  return m_vecBands[static_cast<std::size_t>(nBand)];
}

int CPeakMeterCtrl::EffectiveSegments() const
{
  return m_nSegments > 1 ? m_nSegments : m_nRangeMax * 10 / 100;
}

bool CPeakMeterCtrl::SetData(std::span<const int32_t> levels, int nOffset)
{
  if (levels.data() == nullptr)
    return false;
  for (int64_t i = std::max(nOffset, 0); i <= static_cast<int64_t>(nOffset) + 30; ++i) {
    if (i >= m_nBands || static_cast<std::size_t>(i) >= m_vecBands.size() ||
        static_cast<std::size_t>(i) >= levels.size())
      continue;
    BandState& band = m_vecBands[static_cast<std::size_t>(i)];
    const int32_t nLevel = std::clamp(levels[static_cast<std::size_t>(i)], 0, m_nRangeMax);
    if (band.nPeak < nLevel) {
      band.nPeak = nLevel;
      band.nHold = m_nPeakHoldTicks;
      m_bDirty = true;
    }
    m_bDirty = m_bDirty || band.nValue != nLevel;
    band.nValue = nLevel;
  }
  // A running tick keeps its pace and draws the new levels; levels arriving faster than it (a
  // block every 80 ms against a tick every 33) must not restart it, or it would never fall behind.
  if (m_timer.isActive())
    return true;
  if (m_bTimerStarted)
    return RestartTimer();
  if (m_bDirty)
    update();
  m_bDirty = false;
  return true;
}

void CPeakMeterCtrl::OnMeterTimer()
{
  const int nStep = m_nSegments > 0 ? m_nRangeMax / m_nSegments : 0;
  const int nValueFall = m_nSegments > 1 ? nStep : m_nRangeMax * 10 / 100;
  const int nPeakFall = m_nSegments > 1 ? (nStep >> 1) : 5;
  bool bIdle = true;
  for (BandState& band : m_vecBands) {
    if (band.nValue > 0) {
      band.nValue = std::max(band.nValue - nValueFall, 0);
      bIdle = false;
    }
    if (band.nHold > 0) {
      --band.nHold;
      bIdle = false;
    }
    if (band.nHold == 0 && band.nPeak > 0) {
      band.nPeak = std::max(band.nPeak - nPeakFall, 0);
      bIdle = false;
    }
  }
  m_bDirty = m_bDirty || !bIdle;
  // Drawn no more often than the eye follows, and only when something changed; the last change
  // before the meter comes to rest is always drawn.
  const bool bResting = bIdle || m_vecBands.empty();
  if (m_bDirty && (bResting || !m_lastPaint.isValid() || m_lastPaint.elapsed() >= kMinPaintIntervalMs)) {
    update();
    m_lastPaint.start();
    m_bDirty = false;
  }
  // The timer stays "started": the next SetData sees that and starts the tick again.
  if (bResting)
    m_timer.stop();
}

void CPeakMeterCtrl::PaintFrame(QImage& image) const
{
  if (image.isNull())
    return;
  // Drawn in the image's own pixels: on a screen of 1.5 or 2 device pixels per point, the columns
  // and cells are laid out on the device grid, so every edge is sharp and every gap equally wide.
  // Gaps and lines are one point wide, a whole number of device pixels.
  const qreal dRatio = image.devicePixelRatio();
  const int nPoint = std::max(1, qRound(dRatio));
  image.setDevicePixelRatio(1.0);
  {
    QPainter painter(&image);
    PaintCells(painter, image.width(), image.height(), nPoint);
  }
  image.setDevicePixelRatio(dRatio);
}

void CPeakMeterCtrl::PaintCells(QPainter& painter, int nWidth, int nHeight, int nPoint) const
{
  painter.fillRect(QRect(0, 0, nWidth, nHeight), m_colBackground);

  const int nCells = EffectiveSegments();
  if (m_nBands < 1 || nCells < 1 || m_nRangeMax < 1)
    return;
  const QColor colGrid = GridColor();
  const QColor colPeak = PeakColor();
  const int nColumnWidth = nWidth / m_nBands;
  const int nCellHeight = nHeight / nCells;
  const int nSideInset = m_nBands > 1 ? nPoint : 0;
  const int nTopInset = m_nSegments > 1 ? nPoint : 0;
  const int nMediumCell = m_nMediumThreshold * nCells / m_nRangeMax;
  const int nHighCell = m_nHighThreshold * nCells / m_nRangeMax;
  const int nShown = std::min(m_nBands, static_cast<int>(m_vecBands.size()));

  for (int nBand = 0; nBand < nShown; ++nBand) {
    const BandState& band = m_vecBands[static_cast<std::size_t>(nBand)];
    const int nLeft = nBand * nColumnWidth;
    const int nRight = nLeft + nColumnWidth;
    const int nLit = static_cast<int>(static_cast<int64_t>(band.nValue) * nCells / m_nRangeMax);
    for (int j = 0; j < nCells; ++j) {
      const int nBottom = nHeight - j * nCellHeight;
      const int nTop = nHeight - (j + 1) * nCellHeight + nTopInset;
      QColor colCell = m_bShowGrid ? colGrid : m_colBackground;
      // Zone marks run across the whole column; the cell covers their middle, so only their ends
      // show in the gaps beside the column.
      if (m_bShowGrid && (j == nMediumCell || j == nCells - 1))
        HorizontalLine(painter, nLeft, nRight, nTop + (nBottom - nTop) / 2 - (nPoint - 1) / 2, nPoint,
                       colGrid);
      if (j < nLit)
        colCell = j < nMediumCell ? m_colLow : (j < nHighCell ? m_colMedium : m_colHigh);
      painter.fillRect(QRect(nLeft + nSideInset, nTop, nColumnWidth - 2 * nSideInset, nBottom - nTop),
                       colCell);
    }
    if (m_bShowPeak) {
      const int nY =
          nHeight - static_cast<int>(static_cast<int64_t>(band.nPeak) * (nCellHeight * nCells) / m_nRangeMax);
      HorizontalLine(painter, nLeft + nSideInset, nRight - nSideInset, nY, nPoint, colPeak);
    }
  }
}

void CPeakMeterCtrl::paintEvent(QPaintEvent*)
{
  if (size().isEmpty())
    return;
  // The frame has the pixels the screen has, not the widget's points.
  const qreal dRatio = devicePixelRatioF();
  const QSize sizePixels = (QSizeF(size()) * dRatio).toSize();
  if (m_imgFrame.size() != sizePixels || m_imgFrame.devicePixelRatio() != dRatio) {
    m_imgFrame = QImage(sizePixels, QImage::Format_RGB32);
    m_imgFrame.setDevicePixelRatio(dRatio);
  }
  PaintFrame(m_imgFrame);
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), m_imgFrame);
}
