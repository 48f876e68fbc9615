#include "CPeakMeterCtrl.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// The main window's meter: 316 x 78 dialog units on its 550 x 403 pixel background.
constexpr int kWidth = 485;
constexpr int kHeight = 127;
constexpr int kColumn = kWidth / 18; // 26
constexpr int kCell = kHeight / 9;   // 14

const QColor kBlack(0, 0, 0);
const QColor kGrid(51, 51, 51);
const QColor kPeak(196, 196, 196);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// Configured as the main window does it.
void ConfigureAsMainWindow(CPeakMeterCtrl& meter)
{
  meter.resize(kWidth, kHeight);
  meter.SetMeterBands(18, 9);
  meter.Start(33);
  meter.SetBackgroundColor(kBlack);
  meter.ShowGrid(true);
}

QColor Pixel(const QImage& img, int x, int y)
{
  return img.pixelColor(x, y);
}

// Centre of cell nCell (0 = bottom) of column nBand.
QColor CellColor(const QImage& img, int nBand, int nCell)
{
  return Pixel(img, nBand * kColumn + kColumn / 2, kHeight - nCell * kCell - kCell / 2);
}

std::string Name(const QColor& col)
{
  return col.name().toStdString();
}

} // namespace

TEST(CPeakMeterCtrl, PaintsLitCellsInTheirZoneColours)
{
  CPeakMeterCtrl meter;
  ConfigureAsMainWindow(meter);
  std::array<int32_t, 31> anLevels{};
  anLevels.fill(std::numeric_limits<int32_t>::min());
  anLevels[0] = 55;
  anLevels[1] = 70;
  anLevels[2] = 100;
  anLevels[3] = 11;
  anLevels[5] = 250;
  ASSERT_TRUE(meter.SetData(anLevels, 0));
  EXPECT_EQ(meter.GetBandState(4).nValue, 0);
  EXPECT_EQ(meter.GetBandState(5).nValue, 100);

  const QImage img = meter.grab().toImage();
  ASSERT_EQ(img.size(), QSize(kWidth, kHeight));
  const struct {
    int nBand;
    std::array<QColor, 9> aCells;
  } aCases[] = {
      {0, {kGreen, kGreen, kGreen, kGreen, kGrid, kGrid, kGrid, kGrid, kGrid}},
      {1, {kGreen, kGreen, kGreen, kGreen, kGreen, kYellow, kGrid, kGrid, kGrid}},
      {2, {kGreen, kGreen, kGreen, kGreen, kGreen, kYellow, kYellow, kRed, kRed}},
      {3, {kGrid, kGrid, kGrid, kGrid, kGrid, kGrid, kGrid, kGrid, kGrid}},
      {4, {kGrid, kGrid, kGrid, kGrid, kGrid, kGrid, kGrid, kGrid, kGrid}},
      {5, {kGreen, kGreen, kGreen, kGreen, kGreen, kYellow, kYellow, kRed, kRed}},
  };
  for (const auto& c : aCases) {
    for (int j = 0; j < 9; ++j)
      EXPECT_EQ(Name(CellColor(img, c.nBand, j)), Name(c.aCells[static_cast<std::size_t>(j)]))
          << "band " << c.nBand << " cell " << j;
  }

  const int nLeft = 2 * kColumn;
  // Gaps: 2 pixels between columns, 1 between cells, the width remainder at the right.
  EXPECT_EQ(Name(Pixel(img, nLeft, kHeight - 3)), Name(kBlack));
  EXPECT_EQ(Name(Pixel(img, nLeft + kColumn - 1, kHeight - 3)), Name(kBlack));
  EXPECT_EQ(Name(Pixel(img, nLeft + 5, kHeight - kCell)), Name(kBlack));
  EXPECT_EQ(Name(Pixel(img, kWidth - 1, kHeight - 3)), Name(kBlack));
  // Zone marks: the ends of lines through the middle of cells 5 and 8 show in the side gaps.
  EXPECT_EQ(Name(Pixel(img, nLeft, 50)), Name(kGrid));
  EXPECT_EQ(Name(Pixel(img, nLeft + kColumn - 1, 50)), Name(kGrid));
  EXPECT_EQ(Name(Pixel(img, nLeft, 8)), Name(kGrid));
  EXPECT_EQ(Name(Pixel(img, nLeft, 51)), Name(kBlack));
  // Peak lines: still at full scale after ResetMeter, on the gap row above the top cell.
  EXPECT_EQ(Name(Pixel(img, nLeft + 1, 1)), Name(kPeak));
  EXPECT_EQ(Name(Pixel(img, nLeft + kColumn - 2, 1)), Name(kPeak));
  EXPECT_EQ(Name(Pixel(img, nLeft, 1)), Name(kBlack));

  // Without the grid, unlit cells and the zone-mark ends are background.
  meter.ShowGrid(false);
  const QImage imgNoGrid = meter.grab().toImage();
  EXPECT_EQ(Name(CellColor(imgNoGrid, 3, 0)), Name(kBlack));
  EXPECT_EQ(Name(Pixel(imgNoGrid, nLeft, 50)), Name(kBlack));
  EXPECT_EQ(Name(CellColor(imgNoGrid, 0, 0)), Name(kGreen));
}

TEST(CPeakMeterCtrl, SetDataClampsHoldsPeaksAndIgnoresExtraLevels)
{
  CPeakMeterCtrl meter;
  ConfigureAsMainWindow(meter);
  for (int i = 0; i < 30; ++i)
    meter.OnMeterTimer(); // settle the start sweep
  ASSERT_EQ(meter.GetBandState(0).nPeak, 0);

  EXPECT_FALSE(meter.SetData({}, 0));
  std::array<int32_t, 31> anLevels{};
  for (int i = 0; i < 31; ++i)
    anLevels[static_cast<std::size_t>(i)] = i + 50;
  ASSERT_TRUE(meter.SetData(anLevels, 0));
  EXPECT_EQ(meter.GetBandState(17).nValue, 67);
  EXPECT_EQ(meter.GetBandState(17).nPeak, 67);
  EXPECT_EQ(meter.GetBandState(17).nHold, 10);
  EXPECT_TRUE(meter.IsTimerRunning());

  meter.OnMeterTimer();
  meter.OnMeterTimer();
  // A lower level replaces the value at once; the peak holds. An equal level keeps the hold going.
  anLevels[0] = 20;
  anLevels[1] = 51;
  anLevels[2] = 90;
  ASSERT_TRUE(meter.SetData(anLevels, 0));
  EXPECT_EQ(meter.GetBandState(0).nValue, 20);
  EXPECT_EQ(meter.GetBandState(0).nPeak, 50);
  EXPECT_EQ(meter.GetBandState(0).nHold, 8);
  EXPECT_EQ(meter.GetBandState(1).nHold, 8);
  EXPECT_EQ(meter.GetBandState(2).nPeak, 90);
  EXPECT_EQ(meter.GetBandState(2).nHold, 10);

  // With an offset, bands below it keep their state.
  anLevels.fill(5);
  ASSERT_TRUE(meter.SetData(anLevels, 3));
  EXPECT_EQ(meter.GetBandState(2).nValue, 90);
  EXPECT_EQ(meter.GetBandState(3).nValue, 5);
}

TEST(CPeakMeterCtrl, FallsFromFullScaleAndStopsItsTimer)
{
  CPeakMeterCtrl meter;
  ConfigureAsMainWindow(meter);
  ASSERT_TRUE(meter.IsTimerRunning());
  for (int nTick = 1; nTick <= 30; ++nTick) {
    meter.OnMeterTimer();
    const int nValue = std::max(100 - 11 * nTick, 0);
    const int nPeak = nTick < 10 ? 100 : std::max(100 - 5 * (nTick - 9), 0);
    for (int nBand = 0; nBand < 18; ++nBand) {
      const BandState band = meter.GetBandState(nBand);
      ASSERT_EQ(band.nValue, nValue) << "tick " << nTick;
      ASSERT_EQ(band.nPeak, nPeak) << "tick " << nTick;
      ASSERT_EQ(band.nHold, std::max(10 - nTick, 0)) << "tick " << nTick;
    }
    EXPECT_EQ(meter.IsTimerRunning(), nTick < 30) << "tick " << nTick;
  }
  EXPECT_EQ(meter.GetBandState(0).nValue, 0);

  // Idle: the next SetData starts the tick again.
  const std::array<int32_t, 31> anLevels{};
  ASSERT_TRUE(meter.SetData(anLevels, 0));
  EXPECT_TRUE(meter.IsTimerRunning());
  EXPECT_EQ(meter.TimerPeriodMs(), 33);
}

TEST(CPeakMeterCtrl, TimerRunsAndStopsByItselfInTheEventLoop)
{
  CPeakMeterCtrl meter;
  ConfigureAsMainWindow(meter);
  meter.show();
  // 30 ticks of 33 ms settle the start sweep.
  QTRY_VERIFY_WITH_TIMEOUT(!meter.IsTimerRunning(), 5000);
  EXPECT_EQ(meter.GetBandState(17).nPeak, 0);
  std::array<int32_t, 31> anLevels{};
  anLevels[0] = 40;
  ASSERT_TRUE(meter.SetData(anLevels, 0));
  EXPECT_TRUE(meter.IsTimerRunning());
  QTRY_VERIFY_WITH_TIMEOUT(!meter.IsTimerRunning(), 5000);
  EXPECT_EQ(meter.GetBandState(0).nPeak, 0);
}

// Levels that come every 80 ms (the recording's blocks) are drawn no more often than every
// kMinPaintIntervalMs, and levels that change nothing draw nothing.
TEST(CPeakMeterCtrl, DrawsNoMoreOftenThanTheEyeNeedsAndNotAtAllWithoutChange)
{
  class CCountingMeter : public CPeakMeterCtrl {
  public:
    int nPaints = 0;

  protected:
    void paintEvent(QPaintEvent* pEvent) override
    {
      ++nPaints;
      CPeakMeterCtrl::paintEvent(pEvent);
    }
  };
  CCountingMeter meter;
  ConfigureAsMainWindow(meter);
  meter.show();
  QTRY_VERIFY_WITH_TIMEOUT(!meter.IsTimerRunning(), 5000);
  QTest::qWait(100);
  const auto feed = [&meter](bool bLoud) {
    std::array<int32_t, 31> anLevels{};
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 1000; ++i) {
      if (bLoud)
        anLevels.fill(40 + 30 * (i % 2));
      meter.SetData(anLevels, 0);
      QTest::qWait(80);
    }
  };
  meter.nPaints = 0;
  feed(true);
  EXPECT_GE(meter.nPaints, 5);
  EXPECT_LE(meter.nPaints, 1000 / CPeakMeterCtrl::kMinPaintIntervalMs + 2);
  QTRY_VERIFY_WITH_TIMEOUT(!meter.IsTimerRunning(), 5000);
  QTest::qWait(100);
  meter.nPaints = 0;
  feed(false);
  EXPECT_EQ(meter.nPaints, 0);
}

TEST(CPeakMeterCtrl, SingleSegmentAndSingleBandHaveNoGaps)
{
  CPeakMeterCtrl meter;
  meter.resize(40, 100);
  meter.SetBackgroundColor(kBlack);
  meter.SetMeterBands(1, 1); // 10 cells of 10 pixels, falling by 10, peaks by 5
  const QImage img = meter.grab().toImage();
  EXPECT_EQ(Name(Pixel(img, 0, 99)), Name(kGreen));
  EXPECT_EQ(Name(Pixel(img, 39, 90)), Name(kGreen));
  EXPECT_EQ(Name(Pixel(img, 0, 35)), Name(kYellow));
  EXPECT_EQ(Name(Pixel(img, 0, 5)), Name(kRed));
  meter.OnMeterTimer();
  EXPECT_EQ(meter.GetBandState(0).nValue, 90);
  for (int i = 0; i < 9; ++i)
    meter.OnMeterTimer();
  EXPECT_EQ(meter.GetBandState(0).nPeak, 95);
}

namespace {

// Lengths of the runs of equal pixels along a row (bVertical: a column, read from the bottom up)
// of img, each with its colour.
std::vector<std::pair<QColor, int>> Runs(const QImage& img, int nAt, bool bVertical)
{
  std::vector<std::pair<QColor, int>> runs;
  const int nLength = bVertical ? img.height() : img.width();
  for (int i = 0; i < nLength; ++i) {
    const QColor col = bVertical ? img.pixelColor(nAt, img.height() - 1 - i) : img.pixelColor(i, nAt);
    if (runs.empty() || runs.back().first != col)
      runs.emplace_back(col, 0);
    ++runs.back().second;
  }
  return runs;
}

// The main window's meter at full scale (all cells lit, peaks on top), drawn into an image of the
// meter's size in points at the given device pixel ratio, as the widget's own frame is made.
QImage FullScaleFrame(const CPeakMeterCtrl& meter, qreal dRatio)
{
  QImage img((QSizeF(kWidth, kHeight) * dRatio).toSize(), QImage::Format_RGB32);
  img.setDevicePixelRatio(dRatio);
  meter.PaintFrame(img);
  return img;
}

// A meter frame on a screen of dRatio device pixels per point uses all of them: columns and cells
// on the device grid, every edge a clean change of colour, all columns, cells and gaps alike.
void ExpectSharpAndEven(const QImage& img, qreal dRatio)
{
  ASSERT_EQ(img.size(), (QSizeF(kWidth, kHeight) * dRatio).toSize());
  const int nPoint = std::max(1, qRound(dRatio));
  const int nColumn = img.width() / 18;
  const int nCell = img.height() / 9;

  // Across the bottom cells: after the first side gap, 18 green columns of one width with gaps of
  // two points between them, then the background to the right edge.
  const auto across = Runs(img, img.height() - nCell / 2, false);
  ASSERT_EQ(across.size(), 37u);
  for (size_t i = 0; i < across.size(); ++i) {
    const bool bColumn = i % 2 == 1;
    EXPECT_EQ(Name(across[i].first), Name(bColumn ? kGreen : kBlack)) << "run " << i;
    if (bColumn) {
      EXPECT_EQ(across[i].second, nColumn - 2 * nPoint) << "column run " << i;
    } else if (i != 0 && i != across.size() - 1) {
      EXPECT_EQ(across[i].second, 2 * nPoint) << "gap run " << i;
    }
  }
  EXPECT_EQ(across.front().second, nPoint);

  // Up one column: 5 green, 2 yellow, 2 red cells of one height, each topped by a gap of one point,
  // and the peak line one point thick in the top gap.
  const auto up = Runs(img, nColumn / 2, true);
  const QColor aCells[] = {kGreen, kGreen, kGreen, kGreen, kGreen, kYellow, kYellow, kRed, kRed};
  ASSERT_GE(up.size(), 18u);
  for (size_t j = 0; j < 9; ++j) {
    EXPECT_EQ(Name(up[2 * j].first), Name(aCells[j])) << "cell " << j;
    EXPECT_EQ(up[2 * j].second, nCell - nPoint) << "cell " << j;
    if (j < 8) {
      EXPECT_EQ(Name(up[2 * j + 1].first), Name(kBlack)) << "gap above cell " << j;
      EXPECT_EQ(up[2 * j + 1].second, nPoint) << "gap above cell " << j;
    }
  }
  ASSERT_GE(up.size(), 18u);
  const auto peak = std::find_if(up.begin(), up.end(), [](const auto& run) { return run.first == kPeak; });
  ASSERT_NE(peak, up.end());
  EXPECT_EQ(peak->second, nPoint);
}

} // namespace

TEST(CPeakMeterCtrl, DrawsOnTheDeviceGridAtEveryPixelRatio)
{
  CPeakMeterCtrl meter;
  ConfigureAsMainWindow(meter);
  for (const qreal dRatio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(dRatio);
    const QImage img = FullScaleFrame(meter, dRatio);
    EXPECT_EQ(img.devicePixelRatio(), dRatio);
    ExpectSharpAndEven(img, dRatio);
  }
}

// What the widget shows is its frame at the screen's pixel ratio, copied pixel for pixel. The
// suite runs this once more with QT_SCALE_FACTOR=1.5 and once with 2.
TEST(CPeakMeterCtrl, WidgetShowsItsFrameAtTheScreensPixelRatio)
{
  CPeakMeterCtrl meter;
  ConfigureAsMainWindow(meter);
  meter.show();
  const qreal dRatio = meter.devicePixelRatioF();
  const QImage shown = meter.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ExpectSharpAndEven(shown, dRatio);
  EXPECT_EQ(shown, FullScaleFrame(meter, dRatio));
}
