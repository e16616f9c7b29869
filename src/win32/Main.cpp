// The program's entry: one primary instance per executable, its windows, the core, and the
// message loop that runs until the glass window is closed.

#include <exception>
#include <optional>
#include <windows.h>

#include "app/HotkeyDispatch.h"
#include "app/Program.h"
#include "win32/ApplicationWindow.h"
#include "win32/DwmComposition.h"
#include "win32/ExecutableCaption.h"
#include "win32/GlassForm.h"
#include "win32/HotkeyForm.h"
#include "win32/InstanceMutex.h"
#include "win32/MessageBoxDialogs.h"
#include "win32/ModuleFileName.h"
#include "win32/OptionsForm.h"
#include "win32/SystemDesktop.h"
#include "win32/Text.h"
#include "win32/Win32FileSystem.h"
#include "win32/ZoneForm.h"

namespace vellora::win32 {
namespace {

void RunMessageLoop() {
  MSG message;
  // GetMessageW answers -1 when the queue itself fails; waiting on would spin for ever.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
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
  application.SetCaption(kProgramTitle);

  MessageBoxDialogs dialogs(application);
  GlassForm glass(application, dialogs);
  OptionsForm options(application);
  ZoneForm zone(application);
  HotkeyForm hotkeys(application);
  SystemDesktop desktop(glass);
  DwmComposition composition;
  Win32FileSystem files;
  Platform platform{.GlassWindow = glass,
                    .OptionsWindow = options,
                    .ZoneWindow = zone,
                    .StartupTimer = glass.StartupTimer,
                    .TimerMotion = glass.TimerMotion,
                    .TimerRender = glass.TimerRender,
                    .TimerMessage = glass.TimerMessage,
                    .TimerHint = glass.TimerHint,
                    .Desktop = desktop,
                    .Composition = composition,
                    .Dialogs = dialogs,
                    .Hotkeys = hotkeys,
                    .Files = files};

  Program program(platform);
  glass.OnClosing = [&program] { program.OnGlassClosing(); };
  hotkeys.OnHotkey = [&](int id) { RunReaction(dialogs, [&] { DispatchHotkey(program, id); }); };
  application.OnClose = [&] { RunReaction(dialogs, [&] { glass.Close(); }); };
  RunReaction(dialogs, [&] { program.EarlyLanguageStep(); });

  RunMessageLoop();

  RunReaction(dialogs, [&] { program.OnProgramEnd(); });
  return 0;
}

}  // namespace
}  // namespace vellora::win32

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    return vellora::win32::Run();
  } catch (const std::exception& error) {
    // The program could not be set up; there is no window left to own the message.
    MessageBoxW(nullptr, vellora::win32::ToUtf16(error.what()).c_str(), L"Vellora",
                MB_OK | MB_ICONERROR);
    return 1;
  }
}
