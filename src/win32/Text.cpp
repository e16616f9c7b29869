/*
 * Converts between a code page and UTF-16 by calling each system function twice: first with no
 * buffer to learn the length, then into a string of exactly that length. A failing call or a
 * length above INT_MAX throws, so callers never get partial text; empty input returns empty
 * without any call. WindowText reads a window's text the same way, length first.
 */
#include "win32/Text.h"

#include <stdexcept>

namespace vellora::win32 {
namespace {

// The conversion calls take int lengths; longer text is no text this program handles.
int Length(std::size_t size) {
  // A view longer than INT_MAX throws here, before its length is cast down to int.
  if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long to convert");
  return static_cast<int>(size);
}

}  // namespace

std::wstring ToUtf16(std::string_view text, UINT codePage) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(codePage, 0, text.data(), Length(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  // A measured size of 0 means the first call failed; the second call must write exactly the
  // measured count.
  if (size == 0 || MultiByteToWideChar(codePage, 0, text.data(), Length(text.size()), result.data(),
                                       size) != size) {
    throw std::runtime_error("MultiByteToWideChar failed for code page " +
                             std::to_string(codePage));
  }
  return result;
}

std::string FromUtf16(std::wstring_view text, UINT codePage) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(codePage, 0, text.data(), Length(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  if (size == 0 || WideCharToMultiByte(codePage, 0, text.data(), Length(text.size()), result.data(),
                                       size, nullptr, nullptr) != size) {
    throw std::runtime_error("WideCharToMultiByte failed for code page " +
                             std::to_string(codePage));
  }
  return result;
}

std::wstring WindowText(HWND window) {
  // The extra unit holds the terminator that GetWindowTextW writes; resizing to its returned count
  // then drops the terminator, and also trims the string if the text became shorter between the
  // two calls.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace vellora::win32
