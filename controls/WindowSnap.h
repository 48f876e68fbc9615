#pragma once

#include <QPoint>

#include <cstdint>

class QWidget;

// Dragging the borderless main window by its own surface, with its edges snapping to the edges of
// the screen's available area (the desktop without panels) when they come within SnapDistance
// pixels, from either side. Process-wide state behind one lock; called from the main window's mouse
// handlers on the UI thread.

// Snapping distance in pixels.
inline constexpr int32_t SnapDistance = 20;

// A screen rectangle: the window it belongs to (none for the work area), left/top inclusive and
// right/bottom exclusive, in pixels.
struct SnapRect {
  QWidget* pWindow = nullptr;
  int32_t nLeft = 0;
  int32_t nTop = 0;
  int32_t nRight = 0;
  int32_t nBottom = 0;
};

// Result of a snap test: the distance of the snapping edge from its target edge. A magnitude of
// nSnapDistance or more means no snap (800 and 600 when nothing was near).
struct SnapOffsets {
  int32_t nHorizontal = 800;
  int32_t nVertical = 600;
};

// The snap test of rcMoving against rcTarget: for a rectangle level with the target (its left or
// right strictly within the target's horizontal span widened by nSnapDistance), the last of
// top-top, top-bottom, bottom-top, bottom-bottom closer than nSnapDistance gives the vertical
// offset; likewise left-left, left-right, right-left, right-right for the horizontal one.
SnapOffsets SnapTest(const SnapRect& rcMoving, const SnapRect& rcTarget, int32_t nSnapDistance);

// rcMoving moved onto the edges that the snap test finds, except where the shift would put it
// wholly beyond the work area (a window may be dragged partly off screen). A pure function.
SnapRect SnapToWorkArea(const SnapRect& rcMoving, const SnapRect& rcWorkArea, int32_t nSnapDistance);

// Registers the main window and reads the work area of its screen (read once, the first time).
void RegisterSnapWindow(QWidget* pWindow);
// A left press on the window's own surface at ptGlobal (screen coordinates) starts a drag.
// Where the platform does not let programs place windows (Wayland), the compositor's own move is
// started instead and no snapping happens.
void BeginWindowDrag(QWidget* pWindow, QPoint ptGlobal);
// A mouse move to ptGlobal (screen coordinates) during a drag moves the window, snapped; without a
// drag it does nothing.
void DragWindowTo(QPoint ptGlobal);
// The left release ends the drag.
void EndWindowDrag();
// True while a drag is in progress.
bool IsWindowDragging();
// The work area the window snaps to (empty until a window is registered).
SnapRect SnapWorkArea();
