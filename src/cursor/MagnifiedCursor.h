#pragma once

// The cursor the glass shows: plain screen copies leave the mouse cursor out, so the glass
// draws one of its own into the captured source.

#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

// Draws the cursor that CursorType chooses into the copy of the source rectangle, at the
// mouse's place; the rectangle that holds it, in the copy's coordinates, empty for none.
Rect DrawMagnifiedCursor(const Settings& settings, const Desktop& desktop, SystemCursors& cursors,
                         const Rect& source, Bitmap32& glassBitmap);

// HideOriginalCursor hides or restores the system cursors while the glass shows; CursorType
// enables the size editor for the shapes that have a size.
void AttachCursorReactions(Settings& settings, const Window& glassWindow,
                           SystemCursors& cursors);

}  // namespace vellora
