#include "settings/ProfileNames.h"

#include <array>

#include "settings/AsciiCase.h"

namespace vellora {
namespace {

bool IsReservedDeviceName(std::string_view name) {
  // "CON.ini" is the console too: the part before the first dot decides.
  const std::string_view stem = name.substr(0, name.find('.'));
  for (const std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (SameName(stem, device)) return true;
  }
  for (const std::string_view prefix : {"COM", "LPT"}) {
    if (stem.size() == 4 && SameName(stem.substr(0, 3), prefix) && stem[3] >= '1' &&
        stem[3] <= '9') {
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsSafeProfileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) return false;
  }
  if (name.back() == ' ' || name.back() == '.') return false;
  return !IsReservedDeviceName(name);
}

std::string ProfileFileName(std::string_view name) {
  return "Profiles/" + std::string(name) + ".ini";
}

}  // namespace vellora
