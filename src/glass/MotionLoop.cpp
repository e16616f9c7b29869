#include "glass/MotionLoop.h"

#include "glass/Placement.h"
#include "i18n/Translation.h"
#include "platform/CursorPosition.h"

namespace vellora {

MotionLoop::MotionLoop(Settings& settings, GlassState& state, GlassWindow& glassWindow,
                       const Window& optionsWindow, Desktop& desktop, StatusMessages& messages)
    : settings_(settings),
      state_(state),
      glassWindow_(glassWindow),
      optionsWindow_(optionsWindow),
      desktop_(desktop) {
  settings.FollowCaret.SetReaction([&settings, &messages] {
    messages.PostStatusMessage(settings.FollowCaret.Checked() ? Tr("Glass is following caret")
                                                              : Tr("Glass is following mouse"));
  });
}

void MotionLoop::MotionTick() {
  const bool followCaret = settings_.FollowCaret.Checked();
  const bool caretFound = followCaret && desktop_.FindCaret(state_.CaretPoint);
  if (caretFound && state_.CaretPoint.X > 0 && state_.CaretPoint.Y > 0) {
    state_.TrackPoint = state_.CaretPoint;
  } else {
    state_.TrackPoint = ReadCursorPos();
  }
  CutClickHole();
  if (!settings_.FreezeOutsideActiveZone.Checked() ||
      state_.ActiveZoneRect.Contains(state_.TrackPoint)) {
    UpdatePlacement();
  }
  if (state_.RepaintPending) {
    glassWindow_.InvalidateParts();
    state_.RepaintPending = false;
  }
  if (!optionsWindow_.Visible() && !followCaret) glassWindow_.BringToTop();
}

Point MotionLoop::ReadCursorPos() const { return vellora::ReadCursorPos(desktop_); }

void MotionLoop::CutClickHole() {
  const Rect bounds = glassWindow_.Bounds();
  glassWindow_.SetRegion(Rect::FromSize(0, 0, bounds.Width(), bounds.Height()),
                         ClickHole(ReadCursorPos(), {bounds.Left, bounds.Top}));
}

void MotionLoop::UpdatePlacement() {
  const Settings& s = settings_;
  const bool fixed = s.Placement() == PlacementMode::FixedPosition;
  const PlacementResult placed = vellora::UpdatePlacement({
      .Mode = s.Placement(),
      .DoNotFollowCursor = s.DoNotFollowCursor.Checked(),
      .NeverCursorUnderGlass = s.NeverCursorUnderGlass.Checked(),
      .FullscreenMode = s.FullscreenMode.Checked(),
      .Zoom = AsDouble(s.ZoomFactor.Value()),
      .BorderDistance =
          static_cast<int>(Trunc(fixed ? s.FixedBorderDistance.Value() : s.BorderDistance.Value())),
      .BorderWidth = static_cast<int>(Trunc(s.BorderWidth.Value())),
      .SecureDistance = static_cast<int>(Trunc(s.SecureDistance.Value())),
      .Fixed = state_.FixedStandIn.value_or(Point{static_cast<int>(Trunc(s.FixedLeft.Value())),
                                                  static_cast<int>(Trunc(s.FixedTop.Value()))}),
      .Zone = state_.ActiveZoneRect,
      .TrackPoint = state_.TrackPoint,
      .Core = state_.CoreRect,
      .Source = state_.SourceRect,
      .Glass = state_.GlassRect,
  });
  state_.CoreRect = placed.Core;
  state_.SourceRect = placed.Source;
  state_.GlassRect = placed.Glass;
  if (placed.Window) glassWindow_.MoveTo(*placed.Window);
}

}  // namespace vellora
