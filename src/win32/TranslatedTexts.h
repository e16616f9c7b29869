#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellora::win32 {

// The English texts of a window's controls, shown in the present language, and shown again
// from the English after a change of language.
class TranslatedTexts {
 public:
  // Shows the text on the control, translated, and keeps it; an empty text is no text.
  void Add(HWND control, std::string_view english);
  void Retranslate() const;
  // The control's text in the present language; nothing when it was given none.
  std::optional<std::wstring> TextOf(HWND control) const;

 private:
  std::vector<std::pair<HWND, std::string>> texts_;
};

// The English text in the present language, for the system's functions.
std::wstring TranslatedText(std::string_view english);

}  // namespace vellora::win32
