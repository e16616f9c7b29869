/*
 * Builds the real options, zone and hotkey forms under one ApplicationWindow. It checks their
 * classes, captions, styles, start size and position, that closing only hides them, and how
 * placements apply to hidden windows, shown windows and positions beyond every monitor. It also
 * checks hotkey registration and the application window's activation and caption. Each test gets
 * new forms from its fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "win32/HotkeyForm.h"
#include "win32/OptionsForm.h"
#include "win32/ZoneForm.h"

namespace vellora::win32 {
namespace {

using testing::ClassOf;
using testing::ClientSize;
using testing::TextOf;

// The forms are declared after the application window that owns them, so they are built after it
// and destroyed before it.
class FormsTest : public ::testing::Test {
 protected:
  ApplicationWindow application{L"Vellora forms test"};
  OptionsForm options{application};
  ZoneForm zone{application};
  HotkeyForm hotkeys{application};
};

// The zone form is both a tool window and topmost, the hotkey editor only a tool window, and the
// options window neither.
TEST_F(FormsTest, StartHiddenOwnedByTheApplicationWithTheirClassesAndCaptions) {
  const struct {
    HWND window;
    const wchar_t* className;
    const wchar_t* caption;
    bool toolWindow;
    bool topmost;
  } forms[] = {
      {options.Handle(), L"TFormOptions", L"Vellora 1.3 - The screen magnifier", false, false},
      {zone.Handle(), L"TFormSelectZone", L"Select zone", true, true},
      {hotkeys.Handle(), L"TFormEditSelectedHotkey", L"Edit hotkey", true, false},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(::testing::PrintToString(form.className));
    EXPECT_EQ(ClassOf(form.window), form.className);
    EXPECT_EQ(TextOf(form.window), form.caption);
    EXPECT_FALSE(IsWindowVisible(form.window));
    EXPECT_EQ(GetWindow(form.window, GW_OWNER), application.Handle());
    const LONG_PTR exStyle = GetWindowLongPtrW(form.window, GWL_EXSTYLE);
    EXPECT_EQ((exStyle & WS_EX_TOOLWINDOW) != 0, form.toolWindow);
    EXPECT_EQ((exStyle & WS_EX_TOPMOST) != 0, form.topmost);
  }
}

TEST_F(FormsTest, StartCentredOnThePrimaryScreenAtTheirClientSize) {
  // The hotkey editor is as wide as its lists need, the modifier list taking its longest name.
  const HWND modifierList = FindWindowExW(hotkeys.Handle(), nullptr, L"ComboBox", nullptr);
  // The second combo box, found after the modifier list, is the key list.
  const HWND keyList = FindWindowExW(hotkeys.Handle(), modifierList, L"ComboBox", nullptr);
  RECT keys{};
  GetWindowRect(keyList, &keys);
  // Maps the list's two screen corners into the editor's client coordinates.
  MapWindowPoints(nullptr, hotkeys.Handle(), reinterpret_cast<POINT*>(&keys), 2);
  // The editor's expected client width is the key list's right edge plus 11, so a list ending at
  // 300 gives 311.
  const struct {
    HWND window;
    SIZE client;
    bool sizingBorder;
  } forms[] = {{options.Handle(), {665, 512}, false},
               {hotkeys.Handle(), {keys.right + 11, 118}, true}};
  for (const auto& form : forms) {
    const SIZE client = ClientSize(form.window);
    EXPECT_EQ(client.cx, form.client.cx);
    EXPECT_EQ(client.cy, form.client.cy);
    // The options window has a fixed frame and the hotkey editor a sizing one.
    EXPECT_EQ((GetWindowLongPtrW(form.window, GWL_STYLE) & WS_THICKFRAME) != 0, form.sizingBorder);
    RECT bounds{};
    GetWindowRect(form.window, &bounds);
    // Centred when left plus right equals the screen width within one pixel, which allows for an
    // odd leftover.
    EXPECT_LE(std::abs(bounds.left + bounds.right - GetSystemMetrics(SM_CXSCREEN)), 1);
    EXPECT_LE(std::abs(bounds.top + bounds.bottom - GetSystemMetrics(SM_CYSCREEN)), 1);
  }
  // The zone form is checked only for its sizing frame, not for its size or position.
  EXPECT_TRUE(GetWindowLongPtrW(zone.Handle(), GWL_STYLE) & WS_THICKFRAME);
}

TEST_F(FormsTest, TheCloseBoxOnlyHides) {
  for (HWND window : {options.Handle(), zone.Handle(), hotkeys.Handle()}) {
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(window, SW_SHOWNA);
    // A close from the system menu must leave the window existing but hidden.
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsWindowVisible(window));
  }
}

// The settings file restores windows while they are still hidden.
TEST_F(FormsTest, AHiddenWindowPlacedStaysHiddenAndTakesItsStateWhenShown) {
  for (Window* window : std::initializer_list<Window*>{&options, &zone}) {
    WindowPlacement placement = window->Placement();
    // Set while the window is hidden: it must stay hidden while its placement already reports
    // maximised.
    placement.State = WindowState::Maximised;
    placement.NormalPosition = Rect::FromSize(120, 80, 500, 400);
    window->SetPlacement(placement);

    EXPECT_FALSE(window->Visible());
    const WindowPlacement hidden = window->Placement();
    EXPECT_EQ(hidden.State, WindowState::Maximised);
    EXPECT_EQ(hidden.NormalPosition, placement.NormalPosition);

    // Showing applies the stored maximised state.
    window->Show();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Placement().State, WindowState::Maximised);
    window->Hide();
    EXPECT_FALSE(window->Visible());
  }
}

TEST_F(FormsTest, AShownWindowPlacedTakesItsStateAtOnce) {
  options.Show();
  WindowPlacement placement = options.Placement();
  placement.State = WindowState::Normal;
  placement.NormalPosition = Rect::FromSize(50, 60, 671, 541);
  options.SetPlacement(placement);
  EXPECT_TRUE(options.Visible());
  EXPECT_EQ(options.Placement().State, WindowState::Normal);
  EXPECT_EQ(options.Placement().NormalPosition, placement.NormalPosition);
  options.Hide();
}

// A placement stored on a monitor that is gone, or a display change that takes the monitor away,
// leaves no window out of sight: it comes to the nearest monitor, its size kept.
TEST_F(FormsTest, AWindowOnNoMonitorComesToTheNearest) {
  // The primary screen's right edge is taken as the nearest edge for a window placed 3000 pixels
  // beyond it.
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const std::pair<Window*, HWND> windows[] = {
      {&options, options.Handle()}, {&zone, zone.Handle()}, {&hotkeys, hotkeys.Handle()}};
  for (const auto& [window, handle] : windows) {
    WindowPlacement placement = window->Placement();
    placement.State = WindowState::Normal;
    placement.NormalPosition = Rect::FromSize(screen.right + 3000, 200, 400, 300);
    window->SetPlacement(placement);
    RECT placed{};
    GetWindowRect(handle, &placed);
    // The window is moved so that its right edge meets the screen's right edge, with its width of
    // 400 kept.
    EXPECT_EQ(placed.right, screen.right) << "against the nearest edge of the work area";
    EXPECT_EQ(placed.right - placed.left, 400);

    // Moves the window far off to the upper left without a placement, so that the display change
    // message alone must bring it back.
    SetWindowPos(handle, nullptr, -5000, -4000, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageW(handle, WM_DISPLAYCHANGE, 32, MAKELPARAM(screen.right, screen.bottom));
    GetWindowRect(handle, &placed);
    // A left of 0 means the window was pulled to the left edge of the monitor.
    EXPECT_EQ(placed.left, 0) << "after a display change";
    EXPECT_GE(placed.top, 0);
  }
}

TEST_F(FormsTest, AHotkeyCombinationIsHeldByOneIdAtATime) {
  // One combination: Ctrl+Alt+Shift+F11.
  constexpr unsigned kModifiers = MOD_CONTROL | MOD_ALT | MOD_SHIFT;
  constexpr unsigned kKey = VK_F11;
  ASSERT_TRUE(hotkeys.Register(1, kModifiers, kKey));
  // Another id cannot take a combination that is already held.
  EXPECT_FALSE(hotkeys.Register(2, kModifiers, kKey));
  EXPECT_TRUE(hotkeys.Register(2, kModifiers, VK_F12));
  hotkeys.Unregister(1);
  // A second Unregister of the same id is allowed, and after the first one id 3 can take the
  // combination.
  hotkeys.Unregister(1);
  EXPECT_TRUE(hotkeys.Register(3, kModifiers, kKey));
  // Unregisters the remaining ids so the combinations are free for later tests.
  hotkeys.Unregister(2);
  hotkeys.Unregister(3);
}

TEST(ApplicationWindowTest, ASecondInstanceRestoresTheMinimisedPrimary) {
  const std::wstring caption = L"Vellora activation test";
  ApplicationWindow primary(caption);
  // Minimised without activating it.
  ShowWindow(primary.Handle(), SW_SHOWMINNOACTIVE);
  ASSERT_TRUE(IsIconic(primary.Handle()));

  const ApplicationWindow second(caption);
  // Called on the second window with the same caption, it must restore the minimised first one.
  second.ActivatePrimaryInstance();
  EXPECT_FALSE(IsIconic(primary.Handle()));
}

TEST(ApplicationWindowTest, CarriesTheCaptionItIsGiven) {
  ApplicationWindow application(L"Vellora-copy");
  EXPECT_EQ(application.Caption(), L"Vellora-copy");
  // SetCaption takes UTF-8, and Caption reports the same text as UTF-16, with the en dash kept.
  application.SetCaption("Vellora \xE2\x80\x93 main");
  EXPECT_EQ(application.Caption(), L"Vellora \u2013 main");
}

}  // namespace
}  // namespace vellora::win32
