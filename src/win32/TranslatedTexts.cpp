/*
 * Pairs controls with their English texts and translates through Tr each time a text is shown, so
 * Retranslate always starts from the English and never from text already translated.
 */
#include "win32/TranslatedTexts.h"

#include "i18n/Translation.h"
#include "win32/Text.h"

namespace vellora::win32 {

std::wstring TranslatedText(std::string_view english) { return ToUtf16(Tr(english)); }

void TranslatedTexts::Add(HWND control, std::string_view english) {
  if (english.empty()) return;
  SetWindowTextW(control, TranslatedText(english).c_str());
  // A control added twice keeps two entries: TextOf returns the first, while Retranslate sets both
  // in order, leaving the later one shown.
  texts_.emplace_back(control, english);
}

std::optional<std::wstring> TranslatedTexts::TextOf(HWND control) const {
  for (const auto& [known, english] : texts_) {
    if (known == control) return TranslatedText(english);
  }
  return std::nullopt;
}

void TranslatedTexts::Retranslate() const {
  for (const auto& [control, english] : texts_) {
    SetWindowTextW(control, TranslatedText(english).c_str());
  }
}

}  // namespace vellora::win32
