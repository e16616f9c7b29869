#include "settings/ProfileNames.h"

#include "settings/AsciiCase.h"

namespace vellora {

bool NamesReservedDevice(std::string_view name) {
  // Windows takes "CON.ini" and "con .backup" for the console too: the part before the first
  // dot, without its trailing blanks, decides.
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (const std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (SameName(stem, device)) return true;
  }
  if (stem.size() < 4 ||
      !(SameName(stem.substr(0, 3), "COM") || SameName(stem.substr(0, 3), "LPT"))) {
    return false;
  }
  // The ports count from 1 to 9, and Windows reads the superscript digits one to three (here
  // in UTF-8) as digits as well.
  const std::string_view number = stem.substr(3);
  if (number.size() == 1) return number[0] >= '1' && number[0] <= '9';
  return number == "\u00B9" || number == "\u00B2" || number == "\u00B3";
}

bool IsSafeProfileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) return false;
  }
  if (name.back() == ' ' || name.back() == '.') return false;
  return !NamesReservedDevice(name);
}

std::string ProfileFileName(std::string_view name) {
  return "Profiles/" + std::string(name) + ".ini";
}

}  // namespace vellora
