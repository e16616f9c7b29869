/*
 * Gives a set of controls captions with access keys, changing a control's text only where it
 * differs from the marked caption.
 */
#include "win32/AccessKeyCaptions.h"

#include "i18n/AccessKeys.h"

namespace vellora::win32 {

void ShowWithAccessKeys(const std::vector<std::pair<HWND, std::wstring>>& captions) {
  std::vector<std::wstring> plain;
  for (const auto& [control, caption] : captions) plain.push_back(caption);
  // The loop below indexes this by each control's position, so one marked caption is expected per
  // caption, in the same order.
  const std::vector<std::wstring> marked = WithAccessKeys(plain);
  for (std::size_t at = 0; at < captions.size(); ++at) {
    const HWND control = captions[at].first;
    wchar_t name[16];
    GetClassNameW(control, name, 16);
    // A Static control with SS_NOPREFIX would show the ampersand itself, so the style is cleared
    // to let it underline the key.
    if (lstrcmpiW(name, L"Static") == 0) {
      const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
      if ((style & SS_NOPREFIX) != 0) SetWindowLongPtrW(control, GWL_STYLE, style & ~SS_NOPREFIX);
    }
    const int length = GetWindowTextLengthW(control);
    std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
    shown.resize(static_cast<std::size_t>(GetWindowTextW(control, shown.data(), length + 1)));
    if (marked[at] != shown) SetWindowTextW(control, marked[at].c_str());
  }
}

}  // namespace vellora::win32
