#pragma once

// The program's dialog windows as they run: the options window with every page, the zone window
// and the hotkey editor, bound to a program on the fake platform.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string_view>

#include "TestSupport.h"
#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "i18n/Translation.h"
#include "win32/HotkeyForm.h"
#include "win32/OptionsForm.h"
#include "win32/ZoneForm.h"

namespace vellora::win32::testing {

struct ProgramForms {
  ProgramForms();

  CommonControlsVersion6 commonControls;
  ApplicationWindow application{L"Vellora forms test"};
  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
  RecordingDialogs dialogs;
  OptionsForm options{application};
  ZoneForm zone{application};
  HotkeyForm hotkeys{application};
};

// Makes the language the program's, from the catalogues built beside the program, which the tests
// find next to their own folder; English without one.
void UseLanguage(std::string_view code);

// A test of the program's windows in one language after another, which speaks English again once
// it is done.
class FormsInEveryLanguage : public ::testing::Test {
 protected:
  ~FormsInEveryLanguage() override { UseCatalogue(std::nullopt); }

  ProgramForms forms;
};

// Hands the window WM_DPICHANGED for a move from one density to another, with the rectangle the
// system suggests then, which it returns: the client area scaled, at the same place.
RECT ChangeDensity(HWND window, int from, int to);

// The font a control draws with, as CreateFont was asked for it.
LOGFONTW FontOf(HWND control);

// The width and height of the picture a button shows beside its text.
SIZE ButtonPictureSize(HWND button);

}  // namespace vellora::win32::testing
