// The libFuzzer program of one target, chosen by VELLORA_FUZZ_TARGET when it is built. A check
// that does not hold aborts, which libFuzzer reports like a crash and keeps the input of.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzEntries.h"

namespace {

const vellora::fuzz::FuzzEntry& Entry() {
  static const vellora::fuzz::FuzzEntry* const entry =
      vellora::fuzz::FindFuzzEntry(VELLORA_FUZZ_TARGET);
  if (entry == nullptr) {
    std::fputs("no fuzz check named " VELLORA_FUZZ_TARGET "\n", stderr);
    std::abort();
  }
  return *entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string finding =
      Entry().Check(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!finding.empty()) {
    std::fprintf(stderr, "%s: %s\n", VELLORA_FUZZ_TARGET, finding.c_str());
    std::abort();
  }
  return 0;
}
