#pragma once

// The four languages of the user interface, where their catalogues lie, and which one the user
// has before any setting is read.

#include <array>
#include <string>
#include <string_view>

#include "platform/Ports.h"

namespace vellora {

// In the order of the General page's language list.
inline constexpr std::array<std::string_view, 4> kLanguageCodes = {"en", "fr", "el", "it"};

// The user's language: LANG up to its first ".", or the Windows user locale's name when LANG is
// not set.
std::string UserLanguageCode(const Shell& shell);

// The catalogue file of the language code, under the executable's folder.
std::string CataloguePath(const FileSystem& files, std::string_view code);

// Makes the code the present language: its catalogue, or the catalogue of its first two letters
// when it has none, or English texts when neither exists. A catalogue that is not UTF-8 is not
// used and says so in a message box; a damaged one is not used either.
void SelectLanguage(std::string_view code, const FileSystem& files, Dialogs& dialogs);

}  // namespace vellora
