// A contrast theme turned on and off while the options window is open: the pictures of one
// colour take the theme's text colour at once, and their own again.

#include <gtest/gtest.h>
#include <windows.h>

// Its declarations build on those of windows.h.
#include <commctrl.h>

#include <cstdint>
#include <set>
#include <vector>

#include "ProgramForms.h"
#include "win32/ContrastTheme.h"
#include "win32/OptionsForm.h"

namespace vellora::win32 {
namespace {

// The colours, alpha left out, of the pixels that show in the tree's picture of the selected
// node, a picture of one colour.
std::set<std::uint32_t> SelectedNodeColours(HWND tree) {
  const HIMAGELIST pictures = TreeView_GetImageList(tree, TVSIL_NORMAL);
  const HICON icon = ImageList_GetIcon(pictures, OptionsForm::kNodeCount, ILD_NORMAL);
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> words = testing::IconColours(icon, &width, &height);
  DestroyIcon(icon);
  std::set<std::uint32_t> colours;
  for (const std::uint32_t word : words) {
    if ((word >> 24) == 0xFF) colours.insert(word & 0x00FFFFFF);
  }
  return colours;
}

class ContrastThemeTest : public ::testing::Test {
 protected:
  ~ContrastThemeTest() override { SetEnvironmentVariableW(kContrastThemeVariable, nullptr); }

  testing::ProgramForms forms;
};

TEST_F(ContrastThemeTest, PicturesOfOneColourFollowAThemeTurnedOnAndOff) {
  const HWND options = forms.options.Handle();
  const HWND tree = FindWindowExW(options, nullptr, WC_TREEVIEWW, nullptr);
  const std::set<std::uint32_t> own = SelectedNodeColours(tree);
  const std::set<std::uint32_t> text{ThemeTextColour()};
  ASSERT_FALSE(own.empty());
  ASSERT_NE(own, text);

  SetEnvironmentVariableW(kContrastThemeVariable, L"1");
  SendMessageW(options, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(SelectedNodeColours(tree), text) << "turned on";

  SetEnvironmentVariableW(kContrastThemeVariable, nullptr);
  SendMessageW(options, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  EXPECT_EQ(SelectedNodeColours(tree), own) << "turned off";
}

}  // namespace
}  // namespace vellora::win32
