#include "WindowSnap.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

SnapRect Rect(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight)
{
  return SnapRect{nullptr, nLeft, nTop, nLeft + nWidth, nTop + nHeight};
}

// A desktop of 1920 x 1080 with a 40-pixel panel at the bottom.
const SnapRect kWorkArea = Rect(0, 0, 1920, 1040);

// A frameless window that moves itself by its own surface, as the main window does.
class CDragWindow : public QWidget {
public:
  CDragWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
  void mousePressEvent(QMouseEvent* pEvent) override
  {
    if (pEvent->button() == Qt::LeftButton)
      BeginWindowDrag(this, pEvent->globalPosition().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* pEvent) override { DragWindowTo(pEvent->globalPosition().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* pEvent) override
  {
    if (pEvent->button() == Qt::LeftButton)
      EndWindowDrag();
  }
};

} // namespace

TEST(WindowSnap, SnapsEdgesWithinTheDistanceFromEitherSide)
{
  const struct {
    const char* szCase;
    SnapRect rcMoving;
    int32_t nLeft, nTop; // expected top-left after snapping
  } aCases[] = {
      {"left 15 inside", Rect(15, 300, 400, 300), 0, 300},
      {"left 15 outside", Rect(-15, 300, 400, 300), 0, 300},
      {"left 19 outside", Rect(-19, 300, 400, 300), 0, 300},
      {"left 20 outside", Rect(-20, 300, 400, 300), -20, 300},
      {"left 20 inside", Rect(20, 300, 400, 300), 20, 300},
      {"left on the edge", Rect(0, 300, 400, 300), 0, 300},
      {"right 15 inside", Rect(1505, 300, 400, 300), 1520, 300},
      {"bottom 10 below the panel top", Rect(500, 750, 400, 300), 500, 740},
      {"bottom 10 above the panel top", Rect(500, 730, 400, 300), 500, 740},
      {"top-left corner", Rect(10, 12, 400, 300), 0, 0},
      {"wholly left of the area", Rect(-430, 300, 420, 300), -430, 300},
      {"wholly right of the area", Rect(1930, 300, 400, 300), 1930, 300},
      {"not level with the area", Rect(15, 1100, 400, 300), 15, 1100},
  };
  for (const auto& c : aCases) {
    const SnapRect rc = SnapToWorkArea(c.rcMoving, kWorkArea, SnapDistance);
    EXPECT_EQ(rc.nLeft, c.nLeft) << c.szCase;
    EXPECT_EQ(rc.nTop, c.nTop) << c.szCase;
    EXPECT_EQ(rc.nRight - rc.nLeft, c.rcMoving.nRight - c.rcMoving.nLeft) << c.szCase;
    EXPECT_EQ(rc.nBottom - rc.nTop, c.rcMoving.nBottom - c.rcMoving.nTop) << c.szCase;
  }

  // A later qualifying edge replaces an earlier one; nothing near gives the "no snap" values.
  const SnapOffsets offsets = SnapTest(Rect(500, 5, 400, 10), kWorkArea, SnapDistance);
  EXPECT_EQ(offsets.nVertical, 15);
  EXPECT_EQ(offsets.nHorizontal, 800);
  EXPECT_EQ(SnapTest(Rect(500, 500, 400, 300), kWorkArea, SnapDistance).nVertical, 600);
}

TEST(WindowSnap, DragsAFramelessWindowOntoTheScreenEdges)
{
  CDragWindow window;
  window.resize(300, 200);
  window.move(100, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  RegisterSnapWindow(&window);
  const SnapRect rcArea = SnapWorkArea();
  ASSERT_GE(rcArea.nRight - rcArea.nLeft, 500);
  ASSERT_GE(rcArea.nBottom - rcArea.nTop, 400);
  window.move(rcArea.nLeft + 100, rcArea.nTop + 100);
  QApplication::processEvents();

  // Moves without a press never move the window.
  DragWindowTo(QPoint(rcArea.nLeft + 400, rcArea.nTop + 300));
  EXPECT_EQ(window.pos(), QPoint(rcArea.nLeft + 100, rcArea.nTop + 100));

  const QPoint ptPress(50, 50);
  // The cursor in screen coordinates, given relative to the work area.
  auto MoveCursorTo = [&](int x, int y) {
    const QPoint ptGlobal(rcArea.nLeft + x, rcArea.nTop + y);
    QTest::mouseMove(&window, ptGlobal - window.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    return window.pos() - QPoint(rcArea.nLeft, rcArea.nTop);
  };
  QTest::mousePress(&window, Qt::LeftButton, {}, ptPress);
  EXPECT_TRUE(IsWindowDragging());

  // The cursor alone would put the left edge at the first number; the window's left is the second.
  const struct {
    int nAlone, nLeft;
  } aSteps[] = {{15, 0}, {-10, 0}, {-19, 0}, {-20, -20}, {10, 0}, {150, 150}};
  for (const auto& step : aSteps)
    EXPECT_EQ(MoveCursorTo(step.nAlone + ptPress.x(), 150), QPoint(step.nLeft, 100)) << step.nAlone;

  // The bottom edge snaps to the bottom of the work area.
  const int nHeight = rcArea.nBottom - rcArea.nTop;
  EXPECT_EQ(MoveCursorTo(200, nHeight - 200 + 10 + ptPress.y()), QPoint(150, nHeight - 200));

  QTest::mouseRelease(&window, Qt::LeftButton, {}, window.mapFromGlobal(QCursor::pos()));
  EXPECT_FALSE(IsWindowDragging());
  const QPoint ptRest = window.pos();
  DragWindowTo(QPoint(rcArea.nLeft + 10, rcArea.nTop + 10));
  EXPECT_EQ(window.pos(), ptRest);
}
