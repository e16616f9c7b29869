#pragma once

// The checks of the fuzz targets. Each one runs a reader of outside input over arbitrary bytes
// and checks what must hold whatever the bytes are. It returns what did not hold, empty when
// everything did; a crash, a hang or a sanitizer report is the other kind of finding.

#include <array>
#include <string>
#include <string_view>

namespace vellora::fuzz {

std::string CheckIniDocument(std::string_view bytes);
std::string CheckSettingsFile(std::string_view bytes);
std::string CheckMoCatalogue(std::string_view bytes);
std::string CheckHotkeyNames(std::string_view bytes);
std::string CheckProfileName(std::string_view bytes);

struct FuzzEntry {
  std::string_view Target;  // the fuzz target's name, and its folders of inputs
  std::string (*Check)(std::string_view bytes);
};

extern const std::array<FuzzEntry, 5> kFuzzEntries;

// The check of the target with that name; nullptr when there is none.
const FuzzEntry* FindFuzzEntry(std::string_view target);

}  // namespace vellora::fuzz
