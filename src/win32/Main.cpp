// The program's entry: one primary instance per executable, its windows, the core, and the
// message loop that runs until the glass window is closed.

#include <objbase.h>
#include <windows.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>

#include "app/CursorHiding.h"
#include "app/HotkeyDispatch.h"
#include "app/Program.h"
#include "i18n/Language.h"
#include "win32/AccessibilityThread.h"
#include "win32/ApplicationWindow.h"
#include "win32/AsyncKeyState.h"
#include "win32/CursorGuardProcess.h"
#include "win32/DwmComposition.h"
#include "win32/ExecutableCaption.h"
#include "win32/GlassForm.h"
#include "win32/HotkeyForm.h"
#include "win32/InstanceMutex.h"
#include "win32/MessageBoxDialogs.h"
#include "win32/ModuleFileName.h"
#include "win32/OptionsForm.h"
#include "win32/ShellAppBar.h"
#include "win32/ShowGlobalCursor.h"
#include "win32/SystemDesktop.h"
#include "win32/Text.h"
#include "win32/TrayIcon.h"
#include "win32/WheelZoomHook.h"
#include "win32/Win32Clock.h"
#include "win32/Win32FileSystem.h"
#include "win32/WindowsShell.h"
#include "win32/ZoneForm.h"

namespace vellora::win32 {
namespace {

// The windows that show texts, retranslated together.
class WindowsLanguage final : public LanguageView {
 public:
  WindowsLanguage(OptionsForm& options, ZoneForm& zone, HotkeyForm& hotkeys)
      : options_(options), zone_(zone), hotkeys_(hotkeys) {}
  void Retranslate() override {
    options_.Retranslate();
    zone_.Retranslate();
    hotkeys_.Retranslate();
  }

 private:
  OptionsForm& options_;
  ZoneForm& zone_;
  HotkeyForm& hotkeys_;
};

// The options window's tree nodes that the menu opens.
constexpr int kGeneralNode = 0;
constexpr int kHelpNode = 10;
constexpr int kAboutNode = 11;

void ConnectTray(TrayIcon& tray, Program& program, Dialogs& dialogs) {
  tray.RunCommand = [&dialogs](const std::function<void()>& command) {
    RunReaction(dialogs, command);
  };
  tray.Commands = {
      .Options = [&program] { program.ShowOptionsPage(kGeneralNode); },
      .ToggleGlass = [&program] { program.ToggleGlass(); },
      .ZoomPreset = [&program](int preset) { program.ChooseZoomPreset(preset); },
      .NextProfile = [&program] { program.LoadNextProfile(); },
      .PreviousProfile = [&program] { program.LoadPreviousProfile(); },
      .Help = [&program] { program.ShowOptionsPage(kHelpNode); },
      .About = [&program] { program.ShowOptionsPage(kAboutNode); },
      .Exit = [&program] { program.ExitProgram(); },
      .CheckedZoomPreset = [&program] { return program.CheckedZoomPreset; },
  };
}

// After each message the options window shows what it changed: a hotkey, the tray menu, a
// timer or a profile load may change settings as much as the window's own controls.
void RunMessageLoop(OptionsForm& options, const HotkeyForm& hotkeys) {
  MSG message;
  // GetMessageW answers -1 when the queue itself fails; waiting on would spin for ever.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab, the arrows, Enter and Escape move through the options window's and the hotkey
    // editor's controls as in a dialog; the window's own page keys come first.
    if (!options.TranslatePageKey(message) && !IsDialogMessageW(options.Handle(), &message) &&
        !IsDialogMessageW(hotkeys.Handle(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    options.RefreshControls();
  }
}

int Run() {
  // Made after the application window but released only when every window is gone.
  std::optional<InstanceMutex> instance;
  ApplicationWindow application(ExecutableCaption(ModuleFileName()));
  instance.emplace(application.Caption());
  if (!instance->IsPrimary()) {
    application.ActivatePrimaryInstance();
    return 0;
  }
  Win32FileSystem files;
  ShowGlobalCursor cursors;
  // Only now: a second start must not show the cursors that the first one hides.
  RestoreCursorsLeftHidden(files, cursors);
  application.SetCaption(kProgramTitle);

  MessageBoxDialogs dialogs(application);
  WindowsShell shell;
  // Until the stored language is read, the windows speak the user's.
  RunReaction(dialogs, [&] { SelectLanguage(UserLanguageCode(shell), files, dialogs); });
  GlassForm glass(application, dialogs);
  TrayIcon tray(application);
  OptionsForm options(application);
  ZoneForm zone(application);
  HotkeyForm hotkeys(application);
  SystemDesktop desktop(glass);
  DwmComposition composition;
  Win32Clock clock;
  WindowsLanguage language(options, zone, hotkeys);
  WheelZoomHook wheel(glass.Handle());
  AccessibilityThread accessibility;
  AsyncKeyState keys;
  ShellAppBar appBar(glass.Handle());
  Platform platform{.GlassWindow = glass,
                    .OptionsWindow = options,
                    .HotkeyEditorWindow = hotkeys,
                    .ZoneWindow = zone,
                    .StartupTimer = glass.StartupTimer,
                    .TimerMotion = glass.TimerMotion,
                    .TimerRender = glass.TimerRender,
                    .TimerMessage = glass.TimerMessage,
                    .TimerHint = glass.TimerHint,
                    .TimerGlide = glass.TimerGlide,
                    .TimerZone = zone.TimerZone,
                    .Desktop = desktop,
                    .Composition = composition,
                    .Dialogs = dialogs,
                    .Hotkeys = hotkeys,
                    .Files = files,
                    .Cursors = cursors,
                    .Clock = clock,
                    .Shell = shell,
                    .Language = language,
                    .Wheel = wheel,
                    .Accessibility = accessibility,
                    .Keys = keys,
                    .AppBar = appBar};

  Program program(platform);
  zone.BindEditors(program.Zone.Top, program.Zone.Left, program.Zone.Width, program.Zone.Height);
  options.CreatePages(program, dialogs);
  hotkeys.BindEditor(program.HotkeyEditor, dialogs);
  shell.Owner = options.Handle();
  options.OnShown = [&program] { program.OptionsShown(); };
  clock.OnPendingMessages = [&options] { options.RefreshControls(); };
  glass.OnClosing = [&program] { program.OnGlassClosing(); };
  glass.OnWheelNotches = [&wheel](int notches) {
    if (wheel.OnNotches) wheel.OnNotches(notches);
  };
  glass.OnDisplayChange = [&] { RunReaction(dialogs, [&] { program.DisplayChanged(); }); };
  glass.OnWorkAreaChange = [&] { RunReaction(dialogs, [&] { program.WorkAreaChanged(); }); };
  glass.OnAppBarNotice = [&] { RunReaction(dialogs, [&] { program.Dock.ToolbarsMoved(); }); };
  glass.OnSessionEnd = [&program] {
    program.OnGlassClosing();
    program.OnProgramEnd();
  };
  options.OnClose = [&] { RunReaction(dialogs, [&] { program.OnOptionsClosed(); }); };
  hotkeys.OnHotkey = [&](int id) { RunReaction(dialogs, [&] { DispatchHotkey(program, id); }); };
  application.OnClose = [&] { RunReaction(dialogs, [&] { glass.Close(); }); };
  ConnectTray(tray, program, dialogs);
  tray.Show();
  RunReaction(dialogs, [&] { program.EarlyLanguageStep(); });

  RunMessageLoop(options, hotkeys);

  RunReaction(dialogs, [&] { program.OnProgramEnd(); });
  ShowGlobalCursor::RestoreHiddenCursors();
  return 0;
}

// An error that escapes every reaction ends the process; the user's cursors must not stay
// blank behind it.
LONG WINAPI RestoreCursorsOnCrash(EXCEPTION_POINTERS*) {
  ShowGlobalCursor::RestoreHiddenCursors();
  return EXCEPTION_CONTINUE_SEARCH;
}

void RestoreCursorsOnTerminate() {
  ShowGlobalCursor::RestoreHiddenCursors();
  std::abort();
}

}  // namespace
}  // namespace vellora::win32

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The guard of the hidden cursors is this program too, and does nothing else.
  if (const auto guarded = vellora::win32::CursorGuardTarget(GetCommandLineW())) {
    return vellora::win32::RunCursorGuard(*guarded);
  }
  SetUnhandledExceptionFilter(vellora::win32::RestoreCursorsOnCrash);
  // The shell's shortcut object lives in a single-threaded apartment.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::set_terminate(vellora::win32::RestoreCursorsOnTerminate);
  try {
    return vellora::win32::Run();
  } catch (const std::exception& error) {
    vellora::win32::ShowGlobalCursor::RestoreHiddenCursors();
    // The program could not be set up; there is no window left to own the message.
    MessageBoxW(nullptr, vellora::win32::ToUtf16(error.what()).c_str(), L"Vellora",
                MB_OK | MB_ICONERROR);
    return 1;
  }
}
