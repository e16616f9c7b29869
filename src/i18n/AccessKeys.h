#pragma once

// Access keys: the underlined letter of a control's caption, which Alt with it reaches. A
// caption marks its key with "&" before the letter; "&&" is an ampersand shown as it is.

#include <optional>
#include <string>
#include <vector>

namespace vellora {

// A character a key types on its own, without a dead key: a Latin letter, a digit, or an
// unaccented Greek letter.
bool CanBeAccessKey(wchar_t character);

// The character in lower case, final sigma as sigma, so that a key and its capital are one key.
wchar_t AccessKeyOf(wchar_t character);

// The key a caption marks, in lower case; nothing when it marks none.
std::optional<wchar_t> MarkedAccessKey(const std::wstring& caption);

// The caption as it reads: without the "&" that marks its key, "&&" as one "&".
std::wstring ShownCaption(const std::wstring& caption);

// Each caption with a key marked, in order. A caption that marks one keeps it. The others get
// keys of their own for as many captions as can have one, a word's first letter where it can;
// a caption whose letters all went to others shows its first letter again, and a caption with no
// letter stays as it is. The texts are of the basic multilingual plane, a character to a wchar_t.
std::vector<std::wstring> WithAccessKeys(const std::vector<std::wstring>& captions);

}  // namespace vellora
