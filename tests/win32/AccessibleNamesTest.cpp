/*
 * Gives an owner-drawn button a name for screen readers in place of its text, then asks the
 * system's accessible object of that button for its name and description. The test is skipped when
 * the naming call reports that the system keeps no annotations.
 */
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>

#include "TestSupport.h"
#include "win32/AccessibleNames.h"

namespace vellora::win32 {
namespace {

class Parent final : public FormWindow {
 public:
  Parent() { CreateForm({.ClassName = L"VelloraTestNamesParent", .Style = WS_POPUP}); }
};

// A screen reader reads the name given in place of the control's text, and the text as its
// description.
TEST(AccessibleNamesTest, AControlReadsTheNameItIsGiven) {
  // Asking for a window's accessible object goes through COM, in this thread's apartment.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Parent parent;
  const HWND link = CreateWindowExW(0, L"BUTTON", L"edit glass", WS_CHILD | BS_OWNERDRAW, 0, 0, 80,
                                    20, parent.Handle(), nullptr, nullptr, nullptr);
  if (!NameForScreenReaders(link, L"Toggle glass, SHIFT+G, enabled", L"edit glass")) {
    GTEST_SKIP() << "the system keeps no annotations of accessible objects";
  }
  IAccessible* accessible = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(link, OBJID_CLIENT, IID_IAccessible,
                                       reinterpret_cast<void**>(&accessible)),
            S_OK);
  // CHILDID_SELF asks about the control itself rather than one of its child elements.
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  BSTR description = nullptr;
  accessible->get_accName(self, &name);
  accessible->get_accDescription(self, &description);
  // A null answer is read as an empty string, so a missing name fails the expectation instead of
  // building a string from null.
  EXPECT_EQ(std::wstring(name != nullptr ? name : L""), L"Toggle glass, SHIFT+G, enabled");
  EXPECT_EQ(std::wstring(description != nullptr ? description : L""), L"edit glass");
  SysFreeString(name);
  SysFreeString(description);
  accessible->Release();
}

}  // namespace
}  // namespace vellora::win32
