#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace vellora::fakes {

// The bytes of a file in tests/fixtures.
inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VELLORA_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vellora::fakes
