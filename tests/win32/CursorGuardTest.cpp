// The command line that makes the program the guard of the hidden cursors: only the private
// argument with a process id does; any other start is the program itself.

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "win32/CursorGuardProcess.h"

namespace vellora::win32 {
namespace {

TEST(CursorGuardTarget, OnlyThePrivateArgumentWithAProcessIdMakesTheGuard) {
  const struct {
    const wchar_t* commandLine;
    std::optional<DWORD> target;
  } cases[] = {
      {L"\"C:\\Program Files\\Vellora\\Vellora.exe\" --cursor-guard 1234", 1234},
      {L"Vellora.exe --cursor-guard 4294967295", 4294967295u},
      {L"\"C:\\Program Files\\Vellora\\Vellora.exe\"", std::nullopt},
      {L"Vellora.exe --cursor-guard", std::nullopt},
      {L"Vellora.exe --cursor-guard 0", std::nullopt},
      {L"Vellora.exe --cursor-guard 4294967296", std::nullopt},
      {L"Vellora.exe --cursor-guard 12a", std::nullopt},
      {L"Vellora.exe --cursor-guard -12", std::nullopt},
      {L"Vellora.exe --cursor-guard 12 more", std::nullopt},
      {L"Vellora.exe --CURSOR-GUARD 12", std::nullopt},
      {L"Vellora.exe 12 --cursor-guard", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.commandLine)));
    EXPECT_EQ(CursorGuardTarget(c.commandLine), c.target);
  }
}

}  // namespace
}  // namespace vellora::win32
