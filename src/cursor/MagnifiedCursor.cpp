/*
 * Draws the chosen cursor into the captured source and wires the cursor settings.
 * DrawMagnifiedCursor turns the mouse position into the copy's coordinates by subtracting the
 * source's top-left. It then either has SystemCursors draw a cursor image or draws one of the
 * DrawnCursors shapes, and the returned rectangle tells the caller where the cursor landed.
 * AttachCursorReactions hooks two settings so that their changes take effect at once.
 */
#include "cursor/MagnifiedCursor.h"

#include "cursor/DrawnCursors.h"
#include "platform/CursorPosition.h"

namespace vellora {

Rect DrawMagnifiedCursor(const Settings& settings, const Desktop& desktop, SystemCursors& cursors,
                         const Rect& source, Bitmap32& glassBitmap) {
  const int type = settings.CursorType.Value();
  // A negative CursorType value returns an empty rectangle before it is cast to the enum.
  if (type < 0) return {};
  const Point topLeft{source.Left, source.Top};
  const Point mouse = ReadCursorPos(desktop);
  // The mouse at (500, 300) with the source at (400, 250) gives (100, 50) in the copy; a point
  // outside the bitmap is clipped by the drawing.
  const Point at{mouse.X - topLeft.X, mouse.Y - topLeft.Y};
  // The size is rounded to whole pixels and is used only by the arrow, cross and grid shapes.
  const int size = static_cast<int>(Round(settings.CursorSize.Value()));
  switch (static_cast<CursorType>(type)) {
    case CursorType::None:
      return {};
    case CursorType::CopyOriginal:
      return cursors.DrawCursorImage(CursorImage::CopyOriginal, topLeft, glassBitmap);
    case CursorType::WhiteCursor:
      return cursors.DrawCursorImage(CursorImage::WhiteSet, topLeft, glassBitmap);
    case CursorType::YellowCursor:
      return cursors.DrawCursorImage(CursorImage::YellowSet, topLeft, glassBitmap);
    case CursorType::BlackCursor:
      return cursors.DrawCursorImage(CursorImage::BlackSet, topLeft, glassBitmap);
    case CursorType::WhiteArrow:
      return DrawArrowCursor(glassBitmap, at, size, kCursorWhite, kCursorBlack);
    case CursorType::YellowArrow:
      return DrawArrowCursor(glassBitmap, at, size, kCursorYellow, kCursorBlack);
    case CursorType::BlackArrow:
      return DrawArrowCursor(glassBitmap, at, size, kCursorBlack, kCursorWhite);
    case CursorType::Cross:
      return DrawCrossCursor(glassBitmap, at, size, true);
    case CursorType::CenterlessCross:
      return DrawCrossCursor(glassBitmap, at, size, false);
    case CursorType::Grid:
      return DrawGridCursor(glassBitmap, at, size);
  }
  // Reached for a value that none of the cases lists.
  return {};
}

void AttachCursorReactions(Settings& settings, const Window& glassWindow,
                           SystemCursors& cursors) {
  settings.HideOriginalCursor.SetReaction([&settings, &glassWindow, &cursors] {
    if (glassWindow.Visible()) {
      // The change is applied only while the glass is visible; while it is hidden the system
      // cursors are left as they are.
      cursors.SetSystemCursorsVisible(!settings.HideOriginalCursor.Checked());
    }
  });
  settings.CursorType.SetReaction([&settings] {
    // The size is enabled by numeric order: for WhiteArrow and any CursorType value above it.
    settings.CursorSize.Enabled = settings.CursorType.Value() >= static_cast<int>(CursorType::WhiteArrow);
  });
}

}  // namespace vellora
