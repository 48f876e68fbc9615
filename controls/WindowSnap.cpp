/*
 * Lets the user drag a frameless window by hand, moving it to follow the cursor and snapping its
 * edges onto the edges of the screen's available area; where the platform name starts with
 * "wayland" the compositor's own move is started instead. All state lives in one function-local
 * SnapState guarded by its mutex. BeginWindowDrag records the window, its frame rectangle and
 * where the cursor pressed inside it. Each DragWindowTo shifts the tracked rectangle by the
 * cursor's movement, snaps it through SnapToWorkArea and SnapTest, and moves the widget after
 * releasing the lock. EndWindowDrag clears the drag, and the work area is read on the first
 * registration or drag and then kept.
 */
#include "WindowSnap.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <mutex>

namespace {

// rcMoving is where the window was last placed during the drag and is what each move starts from;
// rcWorkArea holds meaningful values only once bWorkAreaRead is set.
struct SnapState {
  std::mutex mutex;
  bool bDragging = false;
  QPointer<QWidget> pDragged; // cleared by Qt if the window goes away during a drag
  QPoint ptPress;             // in the dragged window's coordinates
  SnapRect rcMain;
  SnapRect rcMoving;
  SnapRect rcWorkArea;
  bool bWorkAreaRead = false;
};

SnapState& State()
{
  // A function-local static is built on first use, and the language makes that first construction
  // safe across threads.
  static SnapState state;
  return state;
}

SnapRect WindowRect(QWidget* pWindow)
{
  const QRect rc = pWindow->frameGeometry();
  // Width and height become exclusive right and bottom edges: a frame at left 100 with width 50
  // gives right 150.
  return SnapRect{pWindow, rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()};
}

void ShiftHorizontally(SnapRect& rc, int32_t nBy)
{
  rc.nLeft += nBy;
  rc.nRight += nBy;
}

void ShiftVertically(SnapRect& rc, int32_t nBy)
{
  rc.nTop += nBy;
  rc.nBottom += nBy;
}

// Each qualifying difference replaces the one before it.
void TestEdges(int32_t& nOffset, const int32_t (&anDiffs)[4], int32_t nSnapDistance)
{
  // Later pairs win. With distance 20 and diffs {30, -5, 12, 40}, -5 qualifies first, then 12
  // replaces it, so the result is 12.
  for (int32_t nDiff : anDiffs) {
    if (std::abs(nDiff) < nSnapDistance)
      nOffset = nDiff;
  }
}

bool StrictlyWithin(int32_t n, int32_t nLow, int32_t nHigh)
{
  // Strict: an edge lying exactly on a widened bound does not count as level.
  return n > nLow && n < nHigh;
}

// The work area is read once, from the window's screen, and kept for the life of the process.
void ReadWorkArea(SnapState& state, QWidget* pWindow)
{
  if (state.bWorkAreaRead)
    return;
  // If no screen is found the flag stays false, so the next register or drag tries again.
  QScreen* pScreen = pWindow->screen() != nullptr ? pWindow->screen() : QGuiApplication::primaryScreen();
  if (pScreen == nullptr)
    return;
  const QRect rc = pScreen->availableGeometry();
  state.rcWorkArea = SnapRect{nullptr, rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()};
  state.bWorkAreaRead = true;
}

} // namespace

SnapOffsets SnapTest(const SnapRect& rcMoving, const SnapRect& rcTarget, int32_t nSnapDistance)
{
  SnapOffsets offsets;
  const SnapRect& m = rcMoving;
  const SnapRect& t = rcTarget;
  const int32_t d = nSnapDistance;
  // Vertical edges are compared only when the moving rectangle's left or right lies within the
  // target's span widened by d. With a target spanning 0..1920 and d 20, a left edge at -15
  // qualifies but one at -20 does not.
  if (StrictlyWithin(m.nLeft, t.nLeft - d, t.nRight + d) ||
      StrictlyWithin(m.nRight, t.nLeft - d, t.nRight + d))
    TestEdges(offsets.nVertical,
              {m.nTop - t.nTop, m.nTop - t.nBottom, m.nBottom - t.nTop, m.nBottom - t.nBottom}, d);
  if (StrictlyWithin(m.nTop, t.nTop - d, t.nBottom + d) ||
      StrictlyWithin(m.nBottom, t.nTop - d, t.nBottom + d))
    TestEdges(offsets.nHorizontal,
              {m.nLeft - t.nLeft, m.nLeft - t.nRight, m.nRight - t.nLeft, m.nRight - t.nRight}, d);
  return offsets;
}

SnapRect SnapToWorkArea(const SnapRect& rcMoving, const SnapRect& rcWorkArea, int32_t nSnapDistance)
{
  SnapRect rc = rcMoving;
  const SnapOffsets offsets = SnapTest(rc, rcWorkArea, nSnapDistance);
  const int32_t h = offsets.nHorizontal;
  const int32_t v = offsets.nVertical;
  // The defaults 800 and 600 fail the distance test, and 0 means the edges already line up.
  // Example: left edge at 12, work area left at 0, distance 20: left-left gives 12, so the
  // rectangle moves by -12 to left 0.
  if (h != 0 && std::abs(h) < nSnapDistance) {
    const int32_t nLeft = rc.nLeft - h;
    const int32_t nRight = rc.nRight - h;
    // Matching the left edge to the work area's right edge would give nLeft equal to its right
    // edge, failing this overlap test, so a shift that leaves the window wholly outside is not
    // made.
    if (nLeft < rcWorkArea.nRight && nRight > rcWorkArea.nLeft)
      ShiftHorizontally(rc, -h);
  }
  if (v != 0 && std::abs(v) < nSnapDistance) {
    const int32_t nTop = rc.nTop - v;
    const int32_t nBottom = rc.nBottom - v;
    if (nTop < rcWorkArea.nBottom && nBottom > rcWorkArea.nTop)
      ShiftVertically(rc, -v);
  }
  return rc;
}

void RegisterSnapWindow(QWidget* pWindow)
{
  if (pWindow == nullptr)
    return;
  SnapState& state = State();
  std::lock_guard lock(state.mutex);
  state.rcMain = WindowRect(pWindow);
  ReadWorkArea(state, pWindow);
}

void BeginWindowDrag(QWidget* pWindow, QPoint ptGlobal)
{
  if (pWindow == nullptr)
    return;
  // No state is set here, so IsWindowDragging stays false and DragWindowTo returns at once.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    if (pWindow->windowHandle() != nullptr)
      pWindow->windowHandle()->startSystemMove();
    return;
  }
  SnapState& state = State();
  std::lock_guard lock(state.mutex);
  ReadWorkArea(state, pWindow);
  state.pDragged = pWindow;
  state.bDragging = true;
  state.rcMain = WindowRect(pWindow);
  // The press offset inside the frame: a press at (510, 320) on a frame at (500, 300) gives (10,
  // 20).
  state.ptPress = ptGlobal - QPoint(state.rcMain.nLeft, state.rcMain.nTop);
  state.rcMoving = state.rcMain;
}

void DragWindowTo(QPoint ptGlobal)
{
  SnapState& state = State();
  QWidget* pWindow = nullptr;
  QPoint ptTopLeft;
  {
    std::lock_guard lock(state.mutex);
    if (!state.bDragging || state.pDragged.isNull())
      return;
    // The cursor in the coordinates of the window where it was last placed; the press point stays
    // fixed, so a snap jump is taken back as soon as the cursor alone leaves the snap distance.
    const QPoint ptClient = ptGlobal - QPoint(state.rcMoving.nLeft, state.rcMoving.nTop);
    // Example: left 500, press x 10, cursor x 530 gives client x 30 and a shift of 20, so left
    // becomes 520 and the cursor is again 10 pixels inside.
    ShiftHorizontally(state.rcMoving, ptClient.x() - state.ptPress.x());
    ShiftVertically(state.rcMoving, ptClient.y() - state.ptPress.y());
    state.rcMoving = SnapToWorkArea(state.rcMoving, state.rcWorkArea, SnapDistance);
    // The guarded pointer was checked non-null above, under the same lock.
    pWindow = state.pDragged;
    ptTopLeft = QPoint(state.rcMoving.nLeft, state.rcMoving.nTop);
  }
  // Moved outside the lock: the window's own move handling may call back into this module.
  pWindow->move(ptTopLeft);
}

void EndWindowDrag()
{
  SnapState& state = State();
  std::lock_guard lock(state.mutex);
  state.bDragging = false;
  // Clearing the pointer as well as the flag makes any late DragWindowTo return early.
  state.pDragged = nullptr;
}

bool IsWindowDragging()
{
  SnapState& state = State();
  std::lock_guard lock(state.mutex);
  return state.bDragging;
}

SnapRect SnapWorkArea()
{
  SnapState& state = State();
  std::lock_guard lock(state.mutex);
  // A copy; it stays all zero until a work area has been read.
  return state.rcWorkArea;
}
