/*
 * Wires the program's parts together and runs its life cycle. The constructor hooks timers, the
 * wheel and option reactions to the parts that answer them. A start-up timer later runs
 * StartupSequence, which loads the current settings and the profile list. After that the glass is
 * shown, toggled and closed by methods that start and stop the motion and render timers together
 * with the wheel, accessibility, dock and view-hotkey parts. GlassState, held in Glass and passed
 * by reference to most parts, carries flags such as StartupDone, Peeking and the pan offset
 * between these calls.
 */
#include "app/Program.h"

#include <exception>
#include <stdexcept>

#include "app/StartWithWindows.h"
#include "app/ZoomPresets.h"
#include "cursor/MagnifiedCursor.h"
#include "glass/DisplayChange.h"
#include "glass/GlassGeometry.h"
#include "hotkeys/DefaultHotkeys.h"
#include "hotkeys/HeldCombination.h"
#include "hotkeys/HotkeyRegistration.h"
#include "i18n/DecimalSeparator.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"
#include "platform/CursorPosition.h"
#include "render/EffectReactions.h"
#include "settings/IniDocument.h"
#include "settings/ValueCodecs.h"

namespace vellora {
namespace {

// What the toggle button will do: close a glass that shows, open a hidden one.
PictureButton ToggleGlassButtonFor(bool glassVisible) {
  // The caption tells what the next click will do: "close" while the glass shows, "open" while it
  // is hidden.
  return glassVisible
             ? PictureButton{std::string(English("Toggle glass (close)")), kGlassShownPicture}
             : PictureButton{std::string(English("Toggle glass (open)")), kGlassHiddenPicture};
}

}  // namespace

// Only std::exception is caught; anything else thrown by the reaction still propagates to the
// caller.
void RunReaction(Dialogs& dialogs, const std::function<void()>& reaction) {
  try {
    reaction();
  } catch (const std::exception& error) {
    dialogs.ShowMessage(error.what());
  }
}

// Members are built in declaration order, so each part gets already built objects: Options,
// Glass.State, Messages, CursorHiding and Renderer.Marks() all come earlier. The initialisers use
// the parameter platform rather than platform_, which is declared later.
Program::Program(Platform& platform)
    : Glass(Options, platform.GlassWindow),
      Messages(Options, Glass.State, platform.GlassWindow, platform.TimerMessage),
      ColourFilterHotkey(Options, Messages),
      GlassOptions(Options, Glass, Messages, platform.GlassWindow, platform.TimerMotion,
                   platform.TimerRender, platform.TimerHint),
      Dock(Options, Glass, platform.GlassWindow, platform.AppBar, platform.Desktop),
      Motion(Options, Glass.State, platform.GlassWindow, platform.OptionsWindow, platform.Desktop,
             platform.Accessibility, platform.Clock),
      CursorHiding(platform.Cursors, platform.Files, platform.Shell, platform.Dialogs),
      Renderer(Options, Glass.State, platform.GlassWindow, platform.Desktop, CursorHiding, Messages,
               platform.Clock, platform.TimerRender, platform.TimerGlide),
      Thumbnail(Options, Glass.State, platform.GlassWindow, platform.Desktop),
      Zone(Options, Glass, GlassOptions, platform.ZoneWindow, platform.TimerZone),
      Snapshot(Options, Glass.State, platform.GlassWindow, Renderer.Marks(), platform.Desktop,
               platform.Clock, platform.Files, platform.Dialogs),
      HotkeyEditor(Options, platform.HotkeyEditorWindow, platform.Hotkeys, platform.Dialogs),
      WheelZoom(Options, platform.Wheel, platform.GlassWindow),
      Accessibility(Options, platform.Accessibility, platform.GlassWindow, Messages),
      ViewHotkeys(Options, platform.GlassWindow, platform.Hotkeys, Messages),
      platform_(platform),
      settingsFiles_(platform.Files, platform.Desktop, platform.OptionsWindow, platform.ZoneWindow),
      profileListStore_(platform.Files, platform.Desktop, platform.OptionsWindow) {
  // It stays false until the end of StartupSequence. StartupTimerFired and OnGlassShown check it.
  Glass.State.StartupDone = false;
  // These five timers are stopped. StartupTimer and TimerZone are not in the list.
  for (Timer* timer : {&platform.TimerMotion, &platform.TimerRender, &platform.TimerMessage,
                       &platform.TimerHint, &platform.TimerGlide}) {
    timer->Stop();
  }
  // Recorded once, so OnGlassClosing and ApplyPlacementStyle turn composition back on only when it
  // was on at creation.
  Glass.State.CompositionWasOn = platform.Composition.Enabled();
  Glass.State.StatusMessage.TimeLeftMs = StatusMessage::kTimeAtRest;
  // Each motion tick moves the glass first, then runs ViewTick so the view hotkeys and the end of
  // a peek follow the new state.
  platform.TimerMotion.OnTick = [this] {
    Motion.MotionTick();
    ViewTick();
  };
  platform.TimerRender.OnTick = [this] { Renderer.RenderFrame(); };
  platform.TimerHint.OnTick = [this] { Thumbnail.Refresh(); };
  // Only the interval is set here; the glide timer is started elsewhere.
  platform.TimerGlide.SetInterval(ZoomGlide::kFrameMs);
  platform.TimerGlide.OnTick = [this] { Renderer.GlideFrame(); };
  Motion.JumpEased = [this] { Renderer.GlideOverJump(); };
  GlassOptions.ZoomChanged = [this] {
    Renderer.GlideToZoom();
    WheelZoom.Update();
  };
  // Wrapped so an error while zooming shows in a message box instead of leaving the wheel handler.
  platform.Wheel.OnNotches = [this](int notches) {
    RunReaction(platform_.Dialogs, [this, notches] { WheelZoom.Zoom(notches); });
  };
  GlassOptions.ApplyPlacementStyle = [this] { ApplyPlacementStyle(); };
  Options.Docked.SetReaction([this] { Dock.DockChanged(); });
  Options.DockSize.SetReaction([this] { Dock.Update(); });
  Dock.Undocked = [this] {
    GlassOptions.ApplyPlacementOptions();
    Glass.ComputeGeometry(true);
    if (Options.Placement() == PlacementMode::UnderCursor && Options.FullscreenMode.Checked()) {
      GlassOptions.ApplyFullscreenMode(false);
    }
    Motion.UpdatePlacement();
  };
  GlassOptions.ShowGlass = [this] { ShowGlass(); };
  AttachEffectReactions(Options, Messages);
  AttachCursorReactions(Options, platform.GlassWindow, CursorHiding);
  AttachStartWithWindows(Options, platform.Shell, platform.Files);
  UseDecimalSeparator(platform.Shell.DecimalSeparator());
  Options.LanguageIndex.SetReaction([this] { ApplyLanguage(); });
  platform.StartupTimer.OnTick = [this] { StartupTimerFired(); };
  // The interval is in milliseconds, so StartupSequence runs one second after construction.
  platform.StartupTimer.SetInterval(1000);
  platform.StartupTimer.Start();
  Glass.State.DesktopBounds = platform.Desktop.VirtualScreen();
  Glass.KeepOutOfCapture();
}

void Program::EarlyLanguageStep() {
  // A missing file skips the read, and ApplyLanguage then uses whatever LanguageIndex already
  // holds. A failed read parses as an empty document, and a missing key counts as "0".
  const std::string path = SettingsPath(platform_.Files, kCurrentSettingsFile);
  if (platform_.Files.FileExists(path)) {
    const IniDocument document = IniDocument::Parse(platform_.Files.ReadFile(path).value_or(""));
    const std::string* text = document.Find(kOptionsSection, "JvImageComboBoxLanguages_ItemIndex");
    const std::string value = text ? *text : "0";
    const auto index = DecodeInt(value);
    // A value that is not an integer stops the start with an error quoting that value; the index
    // is left unchanged.
    if (!index) throw std::runtime_error("'" + value + Tr("' is not a valid integer value"));
    Options.LanguageIndex.SetValue(*index);
  }
  ApplyLanguage();
}

void Program::ApplyLanguage() {
  // The language list reacts only to the user's pick, so nothing here runs this again.
  const int index = Options.LanguageIndex.Value();
  // Runs before the range check, so the toggle caption is refreshed even for an index outside the
  // list.
  OptionsShown();
  if (index < 0 || index >= static_cast<int>(kLanguageCodes.size())) return;
  // Index 0 drops any catalogue, which leaves the English texts. Other indices load the catalogue
  // of their language code.
  if (index == 0) {
    UseCatalogue(std::nullopt);
  } else {
    SelectLanguage(kLanguageCodes[static_cast<std::size_t>(index)], platform_.Files,
                   platform_.Dialogs);
  }
  platform_.Language.Retranslate();
}

void Program::StartupTimerFired() {
  // Stopped first so the timer fires only once. The StartupDone check keeps the sequence from
  // running a second time.
  platform_.StartupTimer.Stop();
  if (!Glass.State.StartupDone) StartupSequence();
}

void Program::StartupSequence() {
  // Reactions are held while the stored values are loaded, so no reaction runs for each value as
  // it arrives. The catch resumes them before rethrowing, so a failed load does not leave them
  // held.
  SuspendReactions(Options);
  try {
    settingsFiles_.LoadSettings(kCurrentSettingsFile, Options);
    profileListStore_.RestoreProfileList(Profiles);
  } catch (...) {
    ResumeReactions(Options);
    throw;
  }
  ResumeReactions(Options);
  OfferDefaultHotkeys(Options, platform_.Dialogs);
  GlassOptions.ApplySizeStep();
  Dock.Apply();

  // Intervals are truncated to whole milliseconds; for example 40.9 gives 40.
  platform_.TimerMotion.SetInterval(static_cast<int>(Trunc(Options.MotionIntervalMs.Value())));
  platform_.TimerRender.SetInterval(static_cast<int>(Trunc(Options.RenderIntervalMs.Value())));
  if (Options.ShowGlassAtStart.Checked()) {
    platform_.GlassWindow.Show();
    OnGlassShown();
  } else {
    // The hidden branch also stops both timers and refreshes the wheel and accessibility parts,
    // which OnGlassShown would otherwise do.
    platform_.GlassWindow.Hide();
    platform_.TimerMotion.Stop();
    platform_.TimerRender.Stop();
    WheelZoom.Update();
    Accessibility.Update();
  }
  if (Options.ShowOptionsAtStart.Checked()) platform_.OptionsWindow.Show();
  if (Options.Placement() == PlacementMode::UnderCursor && Options.FullscreenMode.Checked() &&
      Options.ThumbnailEnabled.Checked()) {
    // The size reactions clamp the glass to the active zone, which must be known first.
    Glass.ComputeGeometry(false);
    GlassOptions.ApplyFullscreenMode();
  }
  // The placement style comes before the final geometry pass and the hotkey registration, which
  // follows that pass.
  ApplyPlacementStyle();
  Glass.ComputeGeometry(true);
  RegisterAllHotkeys(Options, platform_.Hotkeys, platform_.Dialogs);
  // This clears the glass's text that the OnGlassShown comment refers to; the motion tick that
  // follows then updates the view hotkeys.
  Glass.State.StatusMessage.Text.clear();
  CurrentProfileName = kCurrentProfileName;
  ApplyLanguage();
  Renderer.ApplyQuality();
  // Set only after every step above, so an error thrown partway leaves the start-up unfinished.
  Glass.State.StartupDone = true;
}

void Program::OnGlassShown() {
  // Each update runs in its own RunReaction, so an error in one does not skip the others.
  platform_.Clock.KeepTimersPrecise(true);
  platform_.TimerMotion.Start();
  platform_.TimerRender.Start();
  CursorHiding.SetSystemCursorsVisible(!Options.HideOriginalCursor.Checked());
  RunReaction(platform_.Dialogs, [this] { WheelZoom.Update(); });
  RunReaction(platform_.Dialogs, [this] { Accessibility.Update(); });
  RunReaction(platform_.Dialogs, [this] { Dock.Update(); });
  // During the start-up the motion tick that follows takes them, once the glass's mode is known
  // and the start-up's clearing of the glass's text is done.
  if (Glass.State.StartupDone) ViewHotkeys.Update();
}

void Program::ShowGlass() {
  // Returning when the glass is already visible keeps OnGlassShown's timer starts and updates from
  // repeating.
  if (platform_.GlassWindow.Visible()) return;
  platform_.GlassWindow.Show();
  OnGlassShown();
}

void Program::ToggleGlass() {
  if (platform_.GlassWindow.Visible()) {
    // Set to what the next click will do: after hiding, it opens the glass.
    ToggleGlassButton = ToggleGlassButtonFor(false);
    platform_.TimerMotion.Stop();
    platform_.TimerRender.Stop();
    platform_.GlassWindow.Hide();
    platform_.Clock.KeepTimersPrecise(false);
    // Cursors are shown again only when the program hid them.
    if (Options.HideOriginalCursor.Checked()) CursorHiding.SetSystemCursorsVisible(true);
    WheelZoom.Stop();
    Accessibility.Stop();
    // Runs after the window is hidden, so the view hotkeys follow a hidden glass.
    ViewHotkeys.Update();
    // The pan and the peek are cleared, so the glass shows again at the tracked point and not in a
    // peek.
    Glass.State.Pan.reset();
    Glass.State.Peeking = false;
    Dock.Release();
  } else {
    ToggleGlassButton = ToggleGlassButtonFor(true);
    platform_.TimerMotion.Start();
    platform_.TimerRender.Start();
    // Geometry is computed after the window is shown and OnGlassShown has run.
    platform_.GlassWindow.Show();
    OnGlassShown();
    Glass.ComputeGeometry(true);
  }
}

void Program::ExitProgram() { platform_.GlassWindow.Close(); }

void Program::ShowOptions() { platform_.OptionsWindow.Show(); }

void Program::ShowOptionsPage(int node) { platform_.OptionsWindow.ShowPage(node); }

void Program::OpenHelpLink(HelpLink link) {
  vellora::OpenHelpLink(link, platform_.Shell, platform_.Files);
}

void Program::OptionsShown() {
  ToggleGlassButton = ToggleGlassButtonFor(platform_.GlassWindow.Visible());
}

void Program::OnGlassClosing() {
  // The current settings are saved before hotkeys, the dock and the watchers are released.
  platform_.Clock.KeepTimersPrecise(false);
  settingsFiles_.SaveSettings(kCurrentSettingsFile, Options);
  // Composition is turned back on only when it was on at creation and is off now.
  if (Glass.State.CompositionWasOn && !platform_.Composition.Enabled()) {
    platform_.Composition.Enable(true);
  }
  UnregisterAllHotkeys(platform_.Hotkeys);
  ViewHotkeys.Release();
  Dock.Release();
  WheelZoom.Stop();
  Accessibility.Stop();
  if (Options.HideOriginalCursor.Checked()) CursorHiding.SetSystemCursorsVisible(true);
}

void Program::OnProgramEnd() {
  // The list is stored here only if no close of the options window already did it. The file is
  // written in both cases.
  if (!optionsClosedSinceStart_) profileListStore_.StoreProfileList(Profiles);
  profileListStore_.WriteFile();
}

void Program::ChooseZoomPreset(int preset) {
  // at throws std::out_of_range for a preset outside the table; the checked preset then stays
  // unchanged.
  Options.ZoomFactor.SetValue(kZoomPresets.at(static_cast<std::size_t>(preset)).Factor);
  CheckedZoomPreset = preset;
}

void Program::PanView(PanDirection direction) {
  if (!platform_.GlassWindow.Visible() || !PanningApplies(Options)) return;
  // An unreadable pointer position makes the pan key do nothing.
  const std::optional<Point> pointer = ReadPointer(platform_.Desktop);
  if (pointer) vellora::PanView(Glass.State, direction, *pointer);
}

void Program::PanBack() {
  // Unlike PanView, this has no visibility check.
  Glass.State.Pan.reset();
  ShowPannedSource(Glass.State);
}

void Program::StartPeek() {
  // A peek starts only on a visible fullscreen glass. ViewTick ends it.
  if (platform_.GlassWindow.Visible() && Options.FullscreenGlass()) {
    Glass.State.Peeking = true;
  }
}

void Program::ViewTick() {
  ViewHotkeys.Update();
  GlassState& state = Glass.State;
  // Checked on every motion tick: the peek ends as soon as fullscreen is off or the Peek
  // combination is no longer held.
  if (state.Peeking && (!Options.FullscreenGlass() ||
                        !CombinationHeld(Options.HotkeyFor(HotkeyAction::Peek), platform_.Keys))) {
    state.Peeking = false;
  }
}

void Program::DisplayChanged() {
  GlassState& state = Glass.State;
  state.DesktopBounds = platform_.Desktop.VirtualScreen();
  state.DisplayChanged = true;
  state.FixedStandIn.reset();
  if (Options.Placement() == PlacementMode::FixedPosition) {
    // The window rectangle includes the border on each side. Example: FixedLeft 100, FixedTop 50,
    // border 3 and a 400 by 300 glass give a window at 97, 47 of size 406 by 306.
    const int border = static_cast<int>(Trunc(Options.BorderWidth.Value()));
    const Rect window =
        Rect::FromSize(static_cast<int>(Trunc(Options.FixedLeft.Value())) - border,
                       static_cast<int>(Trunc(Options.FixedTop.Value())) - border,
                       state.GlassRect.Width() + 2 * border, state.GlassRect.Height() + 2 * border);
    state.FixedStandIn = FixedStandIn(window, border, platform_.Desktop.Monitors(),
                                      platform_.Desktop.PrimaryWorkArea());
  }
  Glass.ComputeGeometry(true);
  // A docked glass is handled by the dock alone; the fullscreen step applies only to an undocked
  // glass.
  if (Glass.State.Dock) {
    Dock.DisplayChanged();
  } else if (Options.FullscreenMode.Checked()) {
    // As turning fullscreen on would on the new desktop, within its zone computed just now.
    GlassOptions.ApplyFullscreenMode(false);
  }
  // Placed at once, not at the next motion tick: a glass frozen outside its zone waits for none.
  Motion.UpdatePlacement();
}

void Program::WorkAreaChanged() {
  // A change that the dock reports as its own is ignored, which keeps the dock's strip from moving
  // the glass again.
  if (Dock.OwnWorkAreaChange(platform_.Desktop.Monitors())) return;
  DisplayChanged();
}

void Program::ApplyPlacementStyle() {
  // An empty result changes nothing, and KeepOutOfCapture is skipped too. true turns composition
  // off; false turns it back on only when it was on at creation.
  const auto coversPointer = Options.GlassMayCoverPointer();
  if (!coversPointer) return;
  Composition& composition = platform_.Composition;
  if (*coversPointer) {
    if (composition.Enabled()) composition.Enable(false);
  } else if (Glass.State.CompositionWasOn && !composition.Enabled()) {
    composition.Enable(true);
  }
  Glass.KeepOutOfCapture();
}

}  // namespace vellora
