#pragma once

#include <windows.h>

#include <functional>

#include "win32/ApplicationWindow.h"
#include "win32/FormWindow.h"
#include "win32/MenuPictures.h"

namespace vellora::win32 {

// What the entries of the notification-area menu do.
struct TrayCommands {
  std::function<void()> Options;
  std::function<void()> ToggleGlass;
  std::function<void(int)> ZoomPreset;
  std::function<void()> NextProfile;
  std::function<void()> PreviousProfile;
  std::function<void()> Help;
  std::function<void()> About;
  std::function<void()> Exit;
  // The zoom preset to show checked, -1 for none.
  std::function<int()> CheckedZoomPreset;
};

// The program's icon in the notification area, with the tooltip "Vellora", and its menu, which
// opens at the mouse on a left or a right click, and at the icon on Enter, Space, Shift+F10 or
// the context-menu key while the icon has the keyboard focus. The icon comes back when the shell
// makes a new taskbar. A hidden window of its own receives the icon's messages.
class TrayIcon final : public FormWindow {
 public:
  explicit TrayIcon(const ApplicationWindow& application);
  ~TrayIcon() override;

  // Runs a chosen entry's command; set before the icon is shown.
  std::function<void(const std::function<void()>&)> RunCommand;
  TrayCommands Commands;

  // Puts the icon into the notification area, now or as soon as the shell has one.
  void Show();
  // Opens the menu at the point and runs the entry chosen there.
  void OpenMenu(POINT at);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Add();
  // A click on the icon, Enter or Space on it, or its context-menu key: the menu opens.
  void IconEvent(WPARAM wParam, LPARAM lParam);
  void LoadPicture();
  void TaskbarCreated();
  // The monitor's scale changed: the icon at the size asked now.
  void DensityChanged();
  void Run(UINT command);

  const ApplicationWindow& application_;
  UINT taskbarCreated_;
  bool shown_ = false;
  bool version4_ = false;
  HICON icon_ = nullptr;
  MenuPictures pictures_;
};

}  // namespace vellora::win32
