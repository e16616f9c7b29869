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
#include "win32/TahomaFont.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

// The window of every setting: a tree of pages on the left, the selected page on the right.
// Its close box only hides it: the program goes on with the glass.
class OptionsForm final : public HiddenFormOf<OptionsWindow> {
 public:
  static constexpr int kNodeCount = 10;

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

  // The window became visible; after it, the controls are refreshed.
  std::function<void()> OnShown;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CreateTree();
  void ExpandAll() const;
  void DisplayPage(int node);
  LRESULT WMNotify(const NMHDR& header);
  void WMShowWindow(bool shown);
  void TranslateNodes() const;
  void RefreshPages(HWND touched);

  int pixelsPerInch_;
  TahomaFont font_;
  TahomaFont boldFont_;
  TahomaFont headerFont_;
  TahomaFont linkFont_;
  PageContext context_;
  HWND TreeViewPages = nullptr;
  HIMAGELIST treePictures_ = nullptr;
  std::array<HTREEITEM, kNodeCount> nodes_{};
  std::vector<std::unique_ptr<OptionsPage>> pages_;
  OptionsPage* shownPage_ = nullptr;
};

}  // namespace vellora::win32
