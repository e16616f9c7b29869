#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "hotkeys/HotkeyEditor.h"
#include "platform/Ports.h"
#include "win32/ApplicationWindow.h"
#include "win32/HiddenForm.h"
#include "win32/OptionsPictures.h"
#include "win32/PixelDensity.h"
#include "win32/TahomaFont.h"
#include "win32/TranslatedTexts.h"

namespace vellora::win32 {

// The modeless dialog that edits one hotkey: the action's name, its Enable box, the modifier
// and key lists, Confirm and Abort. The program's hotkeys are registered on this window, so
// their WM_HOTKEY messages arrive here too. Enter confirms and Escape aborts once the message
// loop hands the window's messages to IsDialogMessageW.
class HotkeyForm final : public HiddenForm, public HotkeyRegistrar {
 public:
  explicit HotkeyForm(const ApplicationWindow& application);

  // The core's editor, which the controls show and change, once the program exists. Errors
  // and refusals of its reactions show through the dialogs.
  void BindEditor(HotkeyEditor& editor, Dialogs& dialogs);
  // Every text in the present language.
  void Retranslate();

  // Shows the editor's state, also when the window is open already for another action, and
  // gives the first control that takes the focus the keyboard focus.
  void Show() override;
  // Closed while active, the editor hands the activation back to the window that was in front
  // when it opened, where the control that opened it has the focus again.
  void Hide() override;

  // False when the system refuses, usually because another program holds the combination.
  bool Register(int id, unsigned modifiers, unsigned keyCode) override;
  void Unregister(int id) override;

  // A registered hotkey was pressed: its id.
  std::function<void(int)> OnHotkey;

 private:
  // The font and the pictures at one density.
  struct Density {
    explicit Density(int pixelsPerInch);
    int PixelsPerInch;
    TahomaFont Font;
    PictureIcon Hotkey;
    PictureIcon Confirm;
    PictureIcon Abort;
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CreateControls();
  void ShowAccessKeys() const;
  HWND CreateControl(const wchar_t* className, std::string_view text, DWORD style, int id, Box box);
  // Every control in its place, with the font and pictures of the present density.
  void LayOut() const;
  void WMDpiChanged(const DensityChange& change);
  void WMThemeChanged();
  void WMCommand(WORD id, WORD code);
  void WMHotkey(int id);
  // A change the user made, then every control shows the editor again.
  void Change(const std::function<void()>& change);
  void RefreshControls();

  std::unique_ptr<Density> density_;
  // A contrast theme was on when the pictures were made.
  bool contrast_;
  // Each control with its box at 96 pixels per inch.
  std::vector<std::pair<HWND, Box>> boxes_;
  HotkeyEditor* editor_ = nullptr;
  HWND returnTo_ = nullptr;
  TranslatedTexts texts_;
  Dialogs* dialogs_ = nullptr;
  HWND actionText_ = nullptr;
  HWND modifierList_ = nullptr;
  HWND keyList_ = nullptr;
  HWND warning_ = nullptr;
  HWND confirmButton_ = nullptr;
  HWND abortButton_ = nullptr;
  HWND enableCheck_ = nullptr;
  HWND picture_ = nullptr;
};

}  // namespace vellora::win32
