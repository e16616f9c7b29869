#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/Ports.h"
#include "settings/Editors.h"
#include "win32/ApplicationWindow.h"
#include "win32/CheckMarkIcon.h"
#include "win32/HiddenForm.h"
#include "win32/MessageBoxDialogs.h"
#include "win32/PixelDensity.h"
#include "win32/SpinEdit.h"
#include "win32/TahomaFont.h"
#include "win32/TranslatedTexts.h"
#include "win32/WindowTimer.h"

namespace vellora::win32 {

// The translucent frame the user moves and sizes over the screen to select the active zone,
// with the zone's dimensions in four spin edits and a "Done" button. Created hidden, it lives
// until the program ends; its close box only hides it. Errors in its reactions show in a
// message box of the program.
class ZoneForm final : public HiddenFormOf<ZoneWindow> {
 public:
  explicit ZoneForm(const ApplicationWindow& application);

  WindowTimer TimerZone{1, 100};

  // The core's editors of the zone's dimensions, which the spin edits show and set.
  void BindEditors(NumericEditor& top, NumericEditor& left, NumericEditor& width,
                   NumericEditor& height);

  Rect Bounds() const override;
  void SetBounds(const Rect& bounds) override;
  void SetMinimumSize(int width, int height) override;
  void ShowModal() override;
  // Every text in the present language.
  void Retranslate();

 private:
  // The fonts and the button's picture at one density.
  struct Density {
    explicit Density(int pixelsPerInch);
    int PixelsPerInch;
    TahomaFont Font;
    TahomaFont Bold;
    CheckMarkIcon Done;
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CreateControls();
  void ShowAccessKeys() const;
  // Every control's font, and the button's picture, of the present density.
  void ApplyDensity() const;
  void WMDpiChanged(const DensityChange& change);
  HWND CreateControl(const wchar_t* className, std::string_view text, DWORD style, int id);
  void LayOut();
  int Scaled(int pixels) const;
  void Done();
  bool WMActivate(bool active);
  void WMCommand(WORD id, WORD code, HWND control);
  LRESULT WMNotify(const NMHDR& header);
  void WMGetMinMaxInfo(MINMAXINFO& info) const;
  LRESULT WMCtlColorStatic(HDC dc) const;
  // Money green, or the window colour of a contrast theme.
  void WMEraseBackground(HDC dc) const;
  void WMEnterSizeMove();
  void WMTimer(UINT_PTR id);
  // A change the user made through a spin edit, then every box shows its editor again.
  void ChangeEditors(const std::function<void()>& change);
  void RefreshEditors();

  MessageBoxDialogs dialogs_;
  TranslatedTexts texts_;
  std::optional<SIZE> minimumSize_;
  std::unique_ptr<Density> density_;
  // The child that had the keyboard focus when the window was last deactivated.
  HWND lastFocus_ = nullptr;
  HWND LabelInformation = nullptr;
  HWND ButtonDone = nullptr;
  HWND GroupDimensions = nullptr;
  HWND LabelTop = nullptr;
  HWND LabelLeft = nullptr;
  HWND LabelWidth = nullptr;
  HWND LabelHeight = nullptr;
  SpinEdit EditTop{true};
  SpinEdit EditLeft{true};
  SpinEdit EditWidth{false};
  SpinEdit EditHeight{false};
};

}  // namespace vellora::win32
