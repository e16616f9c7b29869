/*
 * Checks that the options, zone and hotkey windows follow the density of their own monitor: they
 * are made at it, and are remade when WM_DPICHANGED reports a move. Fonts are compared by lfHeight
 * against -MulDiv(8, density, 72), and layout by each control's rectangle in its parent's client
 * area against Scaled boxes. The second test hands every window several density changes in turn,
 * each starting where the last ended. After each change it checks the tree, its image list, the
 * page shown and its focused control, and the buttons' fonts and pictures.
 */
#include <gtest/gtest.h>
#include <windows.h>

// Its declarations build on those of windows.h.
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramForms.h"
#include "win32/PixelDensity.h"
#include "win32/TahomaFont.h"

namespace vellora::win32 {
namespace {

using testing::ButtonPictureSize;
using testing::ChildrenOf;
using testing::ClassOf;
using testing::ClientBounds;
using testing::FontOf;

// Spells a rectangle out as left, top, right, bottom for failure messages.
std::string Describe(const RECT& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected) {
  if (EqualRect(&actual, &expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Describe(actual) << " instead of " << Describe(expected);
}

// The first visible page among the options window's children, or nullptr when none is shown.
HWND ShownPage(HWND options) {
  for (const HWND child : ChildrenOf(options)) {
    if (ClassOf(child) == L"TOptionsPage" && IsWindowVisible(child)) return child;
  }
  return nullptr;
}

class PixelDensityTest : public ::testing::Test {
 protected:
  testing::ProgramForms forms;
};

// Each window is made at the density of the monitor it opens on, not the system's: under Wine
// the prefix's, which a run at another density than 96 shows.
TEST_F(PixelDensityTest, TheDialogWindowsOpenAtTheirMonitorsDensity) {
  const HWND options = forms.options.Handle();
  const HWND zone = forms.zone.Handle();
  const HWND hotkeys = forms.hotkeys.Handle();
  for (const HWND window : {options, zone, hotkeys}) {
    // An empty answer means the system gives no density per monitor, and every check below would
    // dereference it.
    ASSERT_TRUE(MonitorPixelsPerInch(window)) << "Windows 10 version 1607 on, and Wine, tell it";
  }
  // An 8-point font as a negative character height: at 96 this is -MulDiv(8, 96, 72) = -11, since
  // MulDiv rounds 10.67 up, and at 144 it is -16.
  const auto fontHeight = [](HWND window) { return -MulDiv(8, *MonitorPixelsPerInch(window), 72); };
  const HWND tree = FindWindowExW(options, nullptr, WC_TREEVIEWW, nullptr);
  EXPECT_EQ(FontOf(tree).lfHeight, fontHeight(options));
  // Boxes give left, top, width and height on the 96 grid: the tree is 164 wide at 8, which is why
  // the page starts at 172.
  EXPECT_TRUE(SameRect(ClientBounds(tree), Scaled({8, 8, 164, 496}, *MonitorPixelsPerInch(options))));
  EXPECT_EQ(FontOf(GetDlgItem(zone, IDOK)).lfHeight, fontHeight(zone));
  const HWND confirm = GetDlgItem(hotkeys, IDOK);
  EXPECT_EQ(FontOf(confirm).lfHeight, fontHeight(hotkeys));
  EXPECT_TRUE(
      SameRect(ClientBounds(confirm), Scaled({8, 80, 140, 25}, *MonitorPixelsPerInch(hotkeys))));
}

// Moving to a monitor of another scale, each window takes the system's rectangle and makes its
// fonts, pictures and layout again; the options window keeps its page and the focused control.
TEST_F(PixelDensityTest, TheDialogWindowsFollowTheirMonitorsDensity) {
  const HWND options = forms.options.Handle();
  const HWND tree = FindWindowExW(options, nullptr, WC_TREEVIEWW, nullptr);
  // A page other than the first, so the test shows that the shown page survives the change.
  forms.options.ShowPage(2);
  const HWND page = ShownPage(options);
  ASSERT_NE(page, nullptr);
  // Focuses the page's first tab stop; its ID is used later to find the same control again.
  SetFocus(GetNextDlgTabItem(page, nullptr, FALSE));
  const int focusId = GetDlgCtrlID(GetFocus());
  ASSERT_NE(focusId, 0);
  // The number of controls shows that the page, once remade, is still the same page.
  const int pageControls = static_cast<int>(ChildrenOf(page).size());

  // The first move starts from the density the windows were made at.
  int from = ScreenPixelsPerInch();
  // The list ends at 96, so the windows are left where they would usually be.
  for (const int density : {120, 144, 192, 96}) {
    SCOPED_TRACE(density);
    // The system keeps a window no larger than the screen.
    for (const HWND window : {options, forms.zone.Handle(), forms.hotkeys.Handle()}) {
      const RECT suggested = testing::ChangeDensity(window, from, density);
      RECT after{};
      GetWindowRect(window, &after);
      EXPECT_EQ(after.left, suggested.left);
      EXPECT_EQ(after.top, suggested.top);
      // Only the width is capped at SM_CXMAXTRACK; the left and top must match the suggestion
      // exactly.
      EXPECT_EQ(after.right - after.left,
                std::min<LONG>(suggested.right - suggested.left, GetSystemMetrics(SM_CXMAXTRACK)));
    }
    // ChangeDensity scales by to / from, so each move must start from the density the previous one
    // reached.
    from = density;
    const int fontHeight = -MulDiv(8, density, 72);
    const auto scaled = [density](Box box) { return Scaled(box, density); };

    EXPECT_TRUE(SameRect(ClientBounds(tree), scaled({8, 8, 164, 496})));
    EXPECT_EQ(FontOf(tree).lfHeight, fontHeight);
    int pictureWidth = 0;
    int pictureHeight = 0;
    ImageList_GetIconSize(TreeView_GetImageList(tree, TVSIL_NORMAL), &pictureWidth, &pictureHeight);
    // The tree's pictures are 22 on the 96 grid, and only their width is checked.
    EXPECT_EQ(pictureWidth, Scaled(22, density));

    const HWND shown = ShownPage(options);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(SameRect(ClientBounds(shown), scaled({172, 8, 489, 496})));
    EXPECT_EQ(static_cast<int>(ChildrenOf(shown).size()), pageControls) << "the same page";
    EXPECT_EQ(GetParent(GetFocus()), shown);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), focusId);
    for (const HWND control : ChildrenOf(shown)) {
      // Controls with no text are skipped, unless they are combo boxes, whose font still matters
      // when they show nothing.
      if (GetWindowTextLengthW(control) == 0 && ClassOf(control) != L"ComboBox") continue;
      EXPECT_EQ(FontOf(control).lfHeight, fontHeight) << ClassOf(control);
    }

    const HWND done = GetDlgItem(forms.zone.Handle(), IDOK);
    EXPECT_EQ(FontOf(done).lfHeight, fontHeight);
    EXPECT_EQ(FontOf(done).lfWeight, FW_BOLD);
    // The zone window's confirming button is checked by its picture's height and the hotkey
    // window's by its width.
    EXPECT_EQ(ButtonPictureSize(done).cy, Scaled(16, density));
    EXPECT_EQ(FontOf(GetDlgItem(forms.zone.Handle(), 101)).lfHeight, fontHeight);

    const HWND confirm = GetDlgItem(forms.hotkeys.Handle(), IDOK);
    EXPECT_TRUE(SameRect(ClientBounds(confirm), scaled({8, 80, 140, 25})));
    EXPECT_EQ(FontOf(confirm).lfHeight, fontHeight);
    EXPECT_EQ(ButtonPictureSize(confirm).cx, Scaled(16, density));
  }
}

}  // namespace
}  // namespace vellora::win32
