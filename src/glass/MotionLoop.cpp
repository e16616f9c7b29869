/*
 * Runs one motion tick. It reads the pointer and gathers the caret and the focus from the desktop
 * and the accessibility answers. It then picks the tracked point, ends a pan that no longer holds,
 * re-places the glass, and starts a glide when a caret or focus jump moves the source. All of this
 * state lives in GlassState, which the geometry and pan code also write. The shown source is
 * measured before UpdatePlacement and compared after it, so that order matters.
 */
#include "glass/MotionLoop.h"

#include "glass/KeyboardPan.h"
#include "glass/Placement.h"
#include "platform/CursorPosition.h"

namespace vellora {

namespace {

// An answer is usable only when it exists and is no older than kStaleMs.
bool Young(int ageMs) {
  return ageMs != AccessibleAnswers::kNever && ageMs <= MotionLoop::kStaleMs;
}

// A missing answer, or one older than kFreshMs, prompts a new query.
bool Aged(int ageMs) { return ageMs == AccessibleAnswers::kNever || ageMs > MotionLoop::kFreshMs; }

}  // namespace

MotionLoop::MotionLoop(const Settings& settings, GlassState& state, GlassWindow& glassWindow,
                       const Window& optionsWindow, Desktop& desktop,
                       AccessibilityWatch& accessibility, const Clock& clock)
    : settings_(settings),
      state_(state),
      glassWindow_(glassWindow),
      optionsWindow_(optionsWindow),
      desktop_(desktop),
      accessibility_(accessibility),
      clock_(clock) {}

void MotionLoop::MotionTick() {
  // While a secure desktop has the input the pointer cannot be read: the glass waits where it is.
  const std::optional<Point> mouse = ReadPointer(desktop_);
  if (!mouse) return;
  const bool followCaret = settings_.FollowCaret.Checked();
  const bool followFocus = settings_.FollowKeyboardFocus.Checked();
  const AccessibleAnswers answers =
      followCaret || followFocus ? UsableAnswers(followCaret, followFocus) : AccessibleAnswers{};
  const std::optional<Rect> caret = followCaret ? FindCaret(answers) : std::nullopt;
  const std::optional<Point> caretPoint =
      caret ? std::optional(Point{caret->Left, caret->Top}) : std::nullopt;
  // Followed is rebuilt on each tick and stays empty while the mouse leads.
  state_.Followed.reset();
  // Kept so that EaseJump can tell whether the tracked point moved this tick.
  const Point trackedBefore = state_.TrackPoint;
  bool pointerLeads = true;
  if (followFocus) {
    const std::optional<FocusedControl>& focus = answers.Focus;
    state_.TrackPoint = latestMove_.Follow({
        .Mouse = *mouse,
        .Caret = caretPoint,
        .Focus = focus ? std::optional(FocusPoint(focus->Bounds, state_.SourceRect.Width()))
                       : std::nullopt,
        .FocusChange = focus ? focus->Change : 0,
    });
    // When the last mover is the caret or the focus but it was not found this tick, Follow
    // returned the mouse, so the pointer still leads.
    if (latestMove_.Last() == LatestMove::Mover::Caret && caret) {
      state_.Followed = FollowedPlace{*caret, true};
      pointerLeads = false;
    } else if (latestMove_.Last() == LatestMove::Mover::Focus && focus) {
      state_.Followed = FollowedPlace{focus->Bounds, false};
      pointerLeads = false;
    }
  } else {
    // Without focus following, a found caret always wins over the mouse.
    state_.TrackPoint = caretPoint.value_or(*mouse);
    if (caret) state_.Followed = FollowedPlace{*caret, true};
    pointerLeads = !caret;
  }
  // A pan ends once panning no longer applies or the pan is released; ShowPannedSource then puts
  // the source back on the tracked one.
  if (state_.Pan &&
      (!PanningApplies(settings_) || PanReleased(*state_.Pan, *mouse, state_.Followed))) {
    state_.Pan.reset();
    ShowPannedSource(state_);
  }
  // The click hole follows the pointer on every tick, even while the glass is frozen outside the
  // zone.
  CutClickHole(*mouse);
  if (!settings_.FreezeOutsideActiveZone.Checked() ||
      state_.ActiveZoneRect.Contains(state_.TrackPoint)) {
    // The shown position includes what is left of a running glide, so a new jump starts from where
    // the source was last on screen.
    const Point offset = state_.Jump ? OffsetLeft(*state_.Jump, clock_.MonotonicMs()) : Point{};
    const Point shown{state_.SourceRect.Left + offset.X, state_.SourceRect.Top + offset.Y};
    UpdatePlacement();
    EaseJump(trackedBefore, shown, pointerLeads);
  }
  // This carries out, once, the repaint that option reactions flag.
  if (state_.RepaintPending) {
    glassWindow_.InvalidateParts();
    state_.RepaintPending = false;
  }
  // The glass is not raised while the caret is followed, nor while the options window is shown.
  if (!optionsWindow_.Visible() && !followCaret) glassWindow_.BringToTop();
}

AccessibleAnswers MotionLoop::UsableAnswers(bool caret, bool focus) {
  AccessibleAnswers answers = accessibility_.Latest();
  if ((caret && Aged(answers.CaretAgeMs)) || (focus && Aged(answers.FocusAgeMs))) {
    // This tick still uses the answers it read before the query.
    accessibility_.Ask();
  }
  if (!Young(answers.CaretAgeMs)) answers.Caret.reset();
  // A focus marked OwnWindow is dropped just like a stale one.
  if (!Young(answers.FocusAgeMs) || (answers.Focus && answers.Focus->OwnWindow)) {
    answers.Focus.reset();
  }
  return answers;
}

std::optional<Rect> MotionLoop::FindCaret(const AccessibleAnswers& answers) {
  Rect caret;
  // The desktop's caret comes first; the accessibility caret is used only when the desktop finds
  // none.
  const bool found = desktop_.FindCaret(caret);
  if (!found && answers.Caret) {
    caret = answers.Caret->Bounds;
  } else if (!found) {
    return std::nullopt;
  }
  // CaretPoint is recorded even for a caret at 0 or less on either axis, which is then reported as
  // not found.
  state_.CaretPoint = {caret.Left, caret.Top};
  if (caret.Left <= 0 || caret.Top <= 0) return std::nullopt;
  return caret;
}

void MotionLoop::CutClickHole(Point mouse) {
  const Rect bounds = glassWindow_.Bounds();
  // The mouse is passed relative to the window's top-left corner.
  glassWindow_.SetRegion(Rect::FromSize(0, 0, bounds.Width(), bounds.Height()),
                         ClickHole(mouse, {bounds.Left, bounds.Top}));
}

void MotionLoop::EaseJump(Point from, Point shown, bool pointerLeads) {
  if (pointerLeads) {
    // While the pointer leads, any move of the tracked point cancels a running glide.
    if (state_.TrackPoint != from) state_.Jump.reset();
    return;
  }
  const Settings& s = settings_;
  // Glides apply only to a glass at a fixed position or a fullscreen glass under the cursor.
  const bool eased = s.Placement() == PlacementMode::FixedPosition ||
                     (s.Placement() == PlacementMode::UnderCursor && s.FullscreenMode.Checked());
  const Rect& source = state_.SourceRect;
  if (!s.EaseJumps.Checked() || !eased ||
      !IsJump(from, state_.TrackPoint, source.Width(), source.Height())) {
    return;
  }
  // The offset is where the source was shown less where it is now placed, so the glide starts from
  // the old view.
  const Point offset{shown.X - source.Left, shown.Y - source.Top};
  // A jump that leaves the shown source where it was starts no glide.
  if (offset == Point{}) return;
  state_.Jump = EasedJump{offset, clock_.MonotonicMs()};
  if (JumpEased) JumpEased();
}

void MotionLoop::UpdatePlacement() {
  const Settings& s = settings_;
  const bool fixed = s.Placement() == PlacementMode::FixedPosition;
  const bool docked = state_.Dock.has_value();
  const PlacementResult placed = vellora::UpdatePlacement({
      .Mode = s.Placement(),
      .DoNotFollowCursor = s.DoNotFollowCursor.Checked(),
      .NeverCursorUnderGlass = s.NeverCursorUnderGlass.Checked(),
      .FullscreenMode = s.FullscreenMode.Checked(),
      .Tracking = docked ? FullscreenTracking::Centred : s.Tracking(),
      .Docked = docked,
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
  // TrackedSource is updated and the pan re-applied, so a panned view keeps its offset from the
  // new placement.
  state_.TrackedSource = placed.Source;
  ShowPannedSource(state_);
  state_.GlassRect = placed.Glass;
  // The window is moved only when the placement returns a position.
  if (placed.Window) glassWindow_.MoveTo(*placed.Window);
}

}  // namespace vellora
