/*
 * Ties the caret and keyboard focus checkboxes to the accessibility watch. Each checkbox's
 * reaction posts a status text naming its new state, then calls Update. Update starts the watch
 * when the glass window is visible and at least one box is checked, and otherwise stops it. Stop
 * acts only while watching_ is set, so repeated stops reach the watch's Stop once.
 */
#include "app/AccessibilityControl.h"

#include "i18n/Translation.h"

namespace vellora {

AccessibilityControl::AccessibilityControl(Settings& settings, AccessibilityWatch& watch,
                                           const Window& glassWindow, StatusMessages& messages)
    : settings_(settings), watch_(watch), glassWindow_(glassWindow) {
  settings.FollowCaret.SetReaction([this, &settings, &messages] {
    messages.PostStatusMessage(settings.FollowCaret.Checked() ? Tr("Glass is following caret")
                                                              : Tr("Glass is following mouse"));
    Update();
  });
  settings.FollowKeyboardFocus.SetReaction([this, &settings, &messages] {
    messages.PostStatusMessage(settings.FollowKeyboardFocus.Checked()
                                   ? Tr("Glass is following keyboard focus")
                                   : Tr("Glass is not following keyboard focus"));
    Update();
  });
}

void AccessibilityControl::Update() {
  const bool caret = settings_.FollowCaret.Checked();
  const bool focus = settings_.FollowKeyboardFocus.Checked();
  if (!glassWindow_.Visible() || !(caret || focus)) {
    Stop();
    return;
  }
  // Watch is called again on every Update that keeps watching, with the current pair, so switching
  // one box while the other stays on changes what is watched.
  watch_.Watch(caret, focus);
  watching_ = true;
}

void AccessibilityControl::Stop() {
  if (!watching_) return;
  watching_ = false;
  watch_.Stop();
}

}  // namespace vellora
