// A profile name of any text, as typed into the Profiles page or read from the profile list:
// an accepted name becomes a file directly inside the Profiles folder, never a device, a stream
// or a file elsewhere, judged by how Windows resolves the path rather than by the rules the
// check itself follows.

#include <algorithm>
#include <vector>

#include "FuzzEntries.h"
#include "settings/ProfileNames.h"

namespace vellora::fuzz {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::vector<std::string_view> Components(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto end = std::find_if(path.begin(), path.end(), IsSeparator);
    parts.emplace_back(path.begin(), end);
    if (end == path.end()) return parts;
    path = std::string_view(end + 1, path.end());
  }
}

std::string CheckPath(std::string_view name, std::string_view path) {
  const std::vector<std::string_view> parts = Components(path);
  if (parts.size() != 2 || parts[0] != "Profiles") return "the path leaves the Profiles folder";
  const std::string_view file = parts[1];
  if (file == "." || file == "..") return "the path names a folder";
  if (file.find(':') != std::string_view::npos) return "the path names a stream or a drive";
  if (std::any_of(file.begin(), file.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    return "the path holds a control character";
  }
  if (file.find_first_of("*?\"<>|") != std::string_view::npos) return "the path holds a wildcard";
  if (NamesReservedDevice(file)) return "the path names a device";
  // Windows drops trailing blanks and dots of a name: the profile would not be found by its name.
  if (name.back() == ' ' || name.back() == '.') return "the name loses its end on Windows";
  return {};
}

}  // namespace

std::string CheckProfileName(std::string_view bytes) {
  if (!IsSafeProfileName(bytes)) return {};
  if (bytes.empty()) return "an empty name is accepted";
  const std::string path = ProfileFileName(bytes);
  if (path != "Profiles/" + std::string(bytes) + ".ini") return "the path is not the name's file";
  return CheckPath(bytes, path);
}

}  // namespace vellora::fuzz
