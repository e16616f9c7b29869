// Every input kept from fuzzing runs through the check of its fuzz target again: inputs that
// once crashed a reader or broke a check, and inputs that reach the readers' refusals.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzEntries.h"

namespace vellora::fuzz {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzRegressionTest, KeptInputsPassTheirTargetsChecks) {
  for (const FuzzEntry& entry : kFuzzEntries) {
    const std::filesystem::path folder =
        std::filesystem::path(VELLORA_FUZZ_FIXTURES) / std::string(entry.Target);
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      SCOPED_TRACE(file.path().string());
      EXPECT_EQ(entry.Check(ReadBytes(file.path())), "");
      ++inputs;
    }
    EXPECT_GT(inputs, 0) << folder;
  }
}

}  // namespace
}  // namespace vellora::fuzz
