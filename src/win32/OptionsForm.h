#pragma once

#include <windows.h>

// Its declarations build on those of windows.h.
#include <commctrl.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "win32/ApplicationWindow.h"
#include "win32/HiddenForm.h"
#include "win32/OptionsPage.h"
#include "win32/OptionsPictures.h"
#include "win32/PixelDensity.h"
#include "win32/TahomaFont.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

// The window of every setting: a tree of pages on the left, the selected page on the right.
// Its close box only hides it: the program goes on with the glass.
class OptionsForm final : public HiddenFormOf<OptionsWindow> {
 public:
  static constexpr int kNodeCount = 12;

  explicit OptionsForm(const ApplicationWindow& application);
  ~OptionsForm() override;

  // The pages, bound to the program's settings; made once the program exists. Errors of the
  // changes made in them show through the dialogs.
  void CreatePages(Program& program, Dialogs& dialogs);

  // Shows the window and brings it to the foreground, in front of the window the user worked in
  // last, as far as Windows lets the program take the foreground.
  void Show() override;
  void ShowPage(int node) override;
  // Every text in the present language: the pages, the tree's nodes and the caption.
  void Retranslate();
  // Every control of every page shows its setting while the window is visible; changes made
  // elsewhere appear so. Showing the window refreshes it too.
  void RefreshControls(HWND touched = nullptr);

  // The keys the window handles before the dialog manager: Ctrl+Tab and Ctrl+Page Down show the
  // next page, Ctrl+Shift+Tab and Ctrl+Page Up the previous one, and the arrow keys move among a
  // radio group's buttons, choosing the one they reach. True when the message was one of them.
  bool TranslatePageKey(const MSG& message);

  // The window became visible; after it, the controls are refreshed.
  std::function<void()> OnShown;

 private:
  // The window's fonts at one density.
  struct Fonts {
    explicit Fonts(int pixelsPerInch);
    TahomaFont Normal;
    TahomaFont Bold;
    TahomaFont Header;
    TahomaFont Link;
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The fonts for the density, which the pages take; returns the fonts they replace, for their
  // controls to leave first.
  std::unique_ptr<Fonts> UseDensity(int pixelsPerInch);
  void CreateTree();
  // The tree's place, font, indent and pictures at the present density.
  void LayOutTree();
  void MakePages();
  void ExpandAll() const;
  void DisplayPage(int node);
  LRESULT WMNotify(const NMHDR& header);
  void WMShowWindow(bool shown);
  // Enter and Escape as the dialog manager hands them on: Enter presses the focused button or
  // link, Escape closes the window.
  void WMCommand(WORD id);
  // The control with the keyboard focus keeps it while another window is active.
  bool WMActivate(bool active);
  void ShowNextPage(int step);
  void TranslateNodes() const;
  void RefreshPages(HWND touched);
  // Everything made again for the new density, in the rectangle the system suggests.
  void WMDpiChanged(const DensityChange& change);
  // The system's colours changed: a contrast theme turned on or off makes the pages and their
  // pictures again.
  void WMThemeChanged();
  // The pages and the tree's pictures made again after the change, the page shown and the control
  // with the keyboard focus kept.
  void RemakePages(const std::function<void()>& change);

  int pixelsPerInch_ = 96;
  std::unique_ptr<Fonts> fonts_;
  PageContext context_;
  Program* program_ = nullptr;
  HWND TreeViewPages = nullptr;
  HIMAGELIST treePictures_ = nullptr;
  std::array<HTREEITEM, kNodeCount> nodes_{};
  std::vector<std::unique_ptr<OptionsPage>> pages_;
  OptionsPage* shownPage_ = nullptr;
  int shownNode_ = 0;
  HWND lastFocus_ = nullptr;
  // A contrast theme was on when the pages were made.
  bool contrast_;
};

}  // namespace vellora::win32
