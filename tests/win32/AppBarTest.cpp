// The glass window as a toolbar of the shell, through SHAppBarMessage: what the shell answers to
// each call. Wine's shell keeps a list of toolbars and moves no windows; what the tests here ask
// holds on Windows too.

#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>

#include "TestSupport.h"
#include "win32/GlassForm.h"
#include "win32/ShellAppBar.h"

namespace vellora::win32 {
namespace {

using testing::ForgetQuit;
using testing::RecordingDialogs;

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

bool Within(const Rect& inner, const Rect& outer) {
  return outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Top <= inner.Top &&
         inner.Bottom <= outer.Bottom;
}

class AppBarTest : public ::testing::Test {
 protected:
  void SetUp() override { ForgetQuit(); }

  ApplicationWindow application{L"Vellora toolbar test"};
  RecordingDialogs dialogs;
  GlassForm glass{application, dialogs};
};

// The shell grants at most the strip asked for, at the edge asked for, and a window is on its
// list once; what it granted is written to the test's output.
TEST_F(AppBarTest, TheShellListsTheWindowOnceAndGrantsAtMostTheStrip) {
  ShellAppBar bar(glass.Handle());
  ASSERT_TRUE(bar.Register());
  EXPECT_FALSE(bar.Register()) << "already on the list";
  const struct {
    DockEdge edge;
    Rect strip;
  } strips[] = {
      {DockEdge::Top, {0, 0, 1024, 192}},
      {DockEdge::Bottom, {0, 576, 1024, 768}},
      {DockEdge::Left, {0, 0, 256, 768}},
      {DockEdge::Right, {768, 0, 1024, 768}},
  };
  for (const auto& s : strips) {
    SCOPED_TRACE(static_cast<int>(s.edge));
    const Rect offered = bar.QueryPosition(s.edge, s.strip);
    const Rect granted = bar.SetPosition(s.edge, offered);
    std::cout << "edge " << static_cast<int>(s.edge) << ": asked " << s.strip << ", offered "
              << offered << ", granted " << granted << "\n";
    EXPECT_TRUE(Within(offered, s.strip));
    EXPECT_TRUE(Within(granted, offered));
    EXPECT_FALSE(granted.Empty());
  }
  bar.Remove();
  EXPECT_TRUE(bar.Register()) << "off the list, it may come back";
  bar.Remove();
}

}  // namespace
}  // namespace vellora::win32
