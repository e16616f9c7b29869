#pragma once

// The application core: start-up one second after the windows exist, showing and hiding the
// glass, restoring defaults, and the closing steps. The Windows layer turns window messages
// into calls on this class and carries out what it asks through the ports.

#include <functional>
#include <string>

#include "app/AccessibilityControl.h"
#include "app/CursorHiding.h"
#include "app/DockControl.h"
#include "app/HelpLinks.h"
#include "app/Snapshot.h"
#include "app/ViewHotkeys.h"
#include "app/WheelZoomControl.h"
#include "glass/Glass.h"
#include "glass/GlassOptions.h"
#include "glass/KeyboardPan.h"
#include "glass/MotionLoop.h"
#include "glass/ZoneSelection.h"
#include "hotkeys/HotkeyEditor.h"
#include "i18n/Translation.h"
#include "platform/Ports.h"
#include "render/GlassRenderer.h"
#include "render/ColourFilterSwitch.h"
#include "render/StatusMessages.h"
#include "render/Thumbnail.h"
#include "settings/ProfileList.h"
#include "settings/Settings.h"
#include "settings/SettingsFiles.h"

namespace vellora {

inline constexpr std::string_view kProgramTitle = "Vellora";

// What the core needs of the system, one port per concern.
struct Platform {
  vellora::GlassWindow& GlassWindow;
  vellora::OptionsWindow& OptionsWindow;
  // The hotkey editor, on which the hotkeys are registered too.
  Window& HotkeyEditorWindow;
  vellora::ZoneWindow& ZoneWindow;
  Timer& StartupTimer;
  Timer& TimerMotion;
  Timer& TimerRender;
  Timer& TimerMessage;
  Timer& TimerHint;
  // Drives the picture's glide to a new zoom and the source's over a jump.
  Timer& TimerGlide;
  // The zone window's own timer.
  Timer& TimerZone;
  vellora::Desktop& Desktop;
  vellora::Composition& Composition;
  vellora::Dialogs& Dialogs;
  HotkeyRegistrar& Hotkeys;
  FileSystem& Files;
  SystemCursors& Cursors;
  vellora::Clock& Clock;
  vellora::Shell& Shell;
  LanguageView& Language;
  WheelWatch& Wheel;
  AccessibilityWatch& Accessibility;
  KeyState& Keys;
  vellora::AppBar& AppBar;
};

// A button of the options window whose caption and picture the program changes.
struct PictureButton {
  std::string Caption;
  int Picture = 0;  // in the options window's list of button pictures
};

// The toggle button's pictures while the glass shows and while it is hidden.
inline constexpr int kGlassShownPicture = 2;
inline constexpr int kGlassHiddenPicture = 3;

// Runs one reaction; an error raised inside it ends the reaction and its text is shown in a
// message box, and the program goes on.
void RunReaction(Dialogs& dialogs, const std::function<void()>& reaction);

class Program {
 public:
  // The creation steps of the windows: timers stopped, composition state noted, the desktop
  // bounds read, the start-up timer armed, the stored profile list read into memory.
  explicit Program(Platform& platform);

  Settings Options;
  vellora::Glass Glass;
  StatusMessages Messages;
  ColourFilterSwitch ColourFilterHotkey;
  vellora::GlassOptions GlassOptions;
  DockControl Dock;
  MotionLoop Motion;
  // The system cursors as the program hides and shows them.
  vellora::CursorHiding CursorHiding;
  GlassRenderer Renderer;
  vellora::Thumbnail Thumbnail;
  ZoneSelection Zone;
  vellora::Snapshot Snapshot;
  ProfileList Profiles;
  vellora::HotkeyEditor HotkeyEditor;
  WheelZoomControl WheelZoom;
  AccessibilityControl Accessibility;
  vellora::ViewHotkeys ViewHotkeys;
  PictureButton ToggleGlassButton{std::string(English("Toggle glass")), kGlassHiddenPicture};
  std::string CurrentProfileName{kCurrentProfileName};
  // The result of the last profile action, as the Profiles page shows it.
  std::string InformationLine;
  // The name NewProfile gives the new profile.
  std::string NewProfileName{"New profile name"};
  // The zoom preset of the tray menu chosen last, -1 before the first.
  int CheckedZoomPreset = -1;

  // Reads the stored language before the message loop runs, straight from the current
  // directory's settings file, and applies it.
  void EarlyLanguageStep();
  // Shows every window in the language of LanguageIndex: English, or the language of its
  // catalogue; an index outside the list changes nothing.
  void ApplyLanguage();

  void StartupTimerFired();
  void StartupSequence();
  void ToggleGlass();
  // Shows the glass when it is hidden.
  void ShowGlass();
  void ExitProgram();
  // Shows the options window in front.
  void ShowOptions();
  // Shows the options window at the page of that tree node.
  void ShowOptionsPage(int node);
  // The options window became visible: its toggle button tells what it will do to the glass.
  void OptionsShown();
  void OnGlassShown();
  // The closing steps of the glass window.
  void OnGlassClosing();
  // After the message loop: the profile list is stored and its file written.
  void OnProgramEnd();
  void ApplyPlacementStyle();
  void RestoreDefaults();
  // The display changed: monitors came or went, moved, or changed their resolution or work
  // area. The glass takes the new desktop: a fullscreen glass covers it, a selected zone is
  // used where it lies on it, and a fixed glass that no monitor shows any more stands at the
  // primary monitor's work area. The settings keep their values.
  void DisplayChanged();
  // The work area changed: a change that a docked glass's own strip made is no display change.
  void WorkAreaChanged();

  // Loads the selected profile with every reaction attached, then registers the hotkeys it
  // holds and applies its geometry and quality. A name that is no plain file name in the
  // Profiles folder is refused on the information line and nothing is read.
  void LoadSelectedProfile();
  // Step through the profile list; at its ends the end profile is loaded again.
  void LoadNextProfile();
  void LoadPreviousProfile();
  // Saves the present settings as a new profile named NewProfileName and selects it.
  void NewProfile();
  // The user picked the entry at the index.
  void SelectProfile(int index);
  // Saves the present settings over the selected profile.
  void UpdateProfile();
  // Deletes the selected profile's file and its entry; "Current" stays.
  void RemoveProfile();
  // The list and its selection are kept for the next run each time the options window closes.
  void OnOptionsClosed();

  // A button of the Help or About page.
  void OpenHelpLink(HelpLink link);

  // Sets the zoom to a preset of the tray menu and checks that preset.
  void ChooseZoomPreset(int preset);

  // The panning keys: a step of the view that way, or the view back at the tracked point at
  // once; nothing unless the glass shows and panning applies.
  void PanView(PanDirection direction);
  void PanBack();
  // The peek's keys were pressed: a fullscreen glass shows the whole active zone until a motion
  // tick finds them up.
  void StartPeek();
  // After each motion tick: the hotkeys of the view as the glass now wants them, and the end of
  // a peek whose keys are up or whose glass is no longer fullscreen.
  void ViewTick();

 private:
  std::string SelectedProfileName() const;
  // The file of a profile name; empty, with the refusal on the information line, for a name
  // that is no plain file name in the Profiles folder.
  std::string ProfileFileOrRefusal(const std::string& name);

  Platform& platform_;
  SettingsFiles settingsFiles_;
  ProfileListStore profileListStore_;
  bool optionsClosedSinceStart_ = false;
};

}  // namespace vellora
