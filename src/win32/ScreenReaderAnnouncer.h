#pragma once

#include <windows.h>

#include <string_view>

namespace vellora::win32 {

// Tells screen readers a short text, once: through UI Automation's notification where the system
// has it (looked up at run time), else as the change of a live region, an invisible label that
// the text names.
class ScreenReaderAnnouncer {
 public:
  ScreenReaderAnnouncer() = default;
  ScreenReaderAnnouncer(const ScreenReaderAnnouncer&) = delete;
  ScreenReaderAnnouncer& operator=(const ScreenReaderAnnouncer&) = delete;

  // The invisible label, a child of the window; false when it cannot be made.
  bool Create(HWND parent);
  void Announce(std::string_view text) const;

  // The label the text names when no notification is at hand.
  HWND Label() const { return label_; }

 private:
  bool Notify(const std::wstring& text) const;

  HWND label_ = nullptr;
};

}  // namespace vellora::win32
