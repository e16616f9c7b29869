// The hidden system cursors' marker and guard: written and started before the cursors hide,
// gone when they show, and a marker an earlier run left makes the next start show them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CursorHiding.h"
#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

using fakes::FakeSystem;

// The fixture holds one fake system and, once started, the program running on it; each test gets a
// fresh pair, so markers and guard counts never carry over between tests.
class CursorHidingTest : public testing::Test {
 protected:
  // Settings that show the glass at start with the original cursor hidden.
  void AskForHiddenCursor() {
    // Both options are needed: the glass must show at start and the original cursor must be asked
    // hidden, or nothing hides.
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxHideOriginalCursor_Checked=TRUE\r\n";
  }
  // The program one second after its start, with those settings.
  void StartWithCursorHidden() {
    AskForHiddenCursor();
    program = system.Start();
    // The expectations that follow count on the cursors being hidden by one second after start, so
    // the glass has already shown by then.
    system.Advance(1000);
  }
  bool MarkerExists() const { return system.files.FileExists(marker); }

  FakeSystem system;
  std::unique_ptr<Program> program;
  // The same path appears in the expected fault messages and in the last test, so a change here
  // must be made there too.
  const std::string marker = "C:\\Vellora\\Profiles\\CursorsHidden.marker";
};

TEST_F(CursorHidingTest, TheMarkerAndOneGuardLastExactlyWhileTheCursorsAreHidden) {
  StartWithCursorHidden();
  EXPECT_TRUE(system.cursors.hidden);
  EXPECT_TRUE(MarkerExists());
  EXPECT_EQ(system.shell.cursorGuardsStarted, 1);

  // A second hide request while already hidden must not start another guard: the count stays at
  // one.
  program->CursorHiding.SetSystemCursorsVisible(false);
  EXPECT_EQ(system.shell.cursorGuardsStarted, 1) << "hidden again while hidden: the guard stays";

  // Hiding the glass shows the cursors again, and showing it again hides them, which takes a
  // second guard.
  program->ToggleGlass();
  EXPECT_FALSE(system.cursors.hidden);
  EXPECT_FALSE(MarkerExists()) << "the cursors show: the marker goes and the guard with it";

  program->ToggleGlass();
  EXPECT_TRUE(MarkerExists());
  EXPECT_EQ(system.shell.cursorGuardsStarted, 2) << "hidden anew: a new guard";

  // Clearing the option while the glass shows brings the cursors back, just as hiding the glass
  // does; setting it again hides them under a third guard.
  program->Options.HideOriginalCursor.Toggle();
  EXPECT_FALSE(system.cursors.hidden);
  EXPECT_FALSE(MarkerExists()) << "the option cleared while the glass shows";
  program->Options.HideOriginalCursor.Toggle();
  EXPECT_EQ(system.shell.cursorGuardsStarted, 3);

  system.Close(*program);
  EXPECT_FALSE(system.cursors.hidden);
  EXPECT_FALSE(MarkerExists()) << "the end of the program";
  // A run in which every marker and guard succeeded reports nothing.
  EXPECT_TRUE(system.dialogs.messages.empty());
}

// There is no settings file here, so the hide option is off; showing and hiding the glass never
// touches the cursors, writes no marker and starts no guard.
TEST_F(CursorHidingTest, NoGlassNoHiddenCursorsNoMarker) {
  program = system.Start();
  system.Advance(1000);
  program->ToggleGlass();
  program->ToggleGlass();
  EXPECT_FALSE(system.cursors.hidden);
  EXPECT_FALSE(MarkerExists());
  EXPECT_EQ(system.shell.cursorGuardsStarted, 0);
}

// The cursors as the system hides them, noting what watched them at that moment.
class WatchedCursors final : public SystemCursors {
 public:
  // Both members are references, so the system and the marker string must outlive this object; the
  // fixture's members do.
  WatchedCursors(const FakeSystem& system, const std::string& marker)
      : system_(system), marker_(marker) {}
  CursorLook Look() const override { return {}; }
  Rect DrawCursorImage(CursorImage, Point, Bitmap32&) override { return {}; }
  // Only a hide request records anything, and it records what was in place at the very moment the
  // cursors were asked to hide.
  void SetSystemCursorsVisible(bool visible) override {
    if (!visible) {
      markerWhenHidden = system_.files.FileExists(marker_);
      guardsWhenHidden = system_.shell.cursorGuardsStarted;
    }
  }
  bool markerWhenHidden = false;
  int guardsWhenHidden = 0;

 private:
  const FakeSystem& system_;
  const std::string& marker_;
};

// The guard count here is taken from inside the hide call, so a guard started after the cursors
// hide would leave it at zero.
TEST_F(CursorHidingTest, TheCursorsNeverHideUnwatched) {
  WatchedCursors cursors(system, marker);
  // CursorHiding is built by hand around the watching cursors, so no program start is involved.
  CursorHiding hiding(cursors, system.files, system.shell, system.dialogs);
  hiding.SetSystemCursorsVisible(false);
  EXPECT_TRUE(cursors.markerWhenHidden);
  EXPECT_EQ(cursors.guardsWhenHidden, 1);
}

// A marker that cannot be written, or a guard that cannot start, leaves the pointer unguarded:
// the cursors hide as asked all the same, and the user hears of it once a run.
TEST_F(CursorHidingTest, AnUnguardedPointerIsReportedOnceAndTheCursorsHideAllTheSame) {
  // Every expected message begins with this sentence, followed by the text of the failure that
  // left the pointer unguarded.
  const std::string unguarded = "If Vellora is ended abruptly, the pointer may stay hidden. ";
  struct Case {
    const char* why;
    void (*fault)(FakeSystem&);
    std::string message;
  };
  const Case cases[] = {
      {"a full disk", [](FakeSystem& s) { s.files.writeFailure = "There is not enough space."; },
       unguarded + "Cannot create file \"C:\\Vellora\\Profiles\\CursorsHidden.marker\". "
                   "There is not enough space."},
      {"no Profiles folder", [](FakeSystem& s) { s.files.folders.erase("C:\\Vellora\\Profiles"); },
       unguarded + "Cannot create file \"C:\\Vellora\\Profiles\\CursorsHidden.marker\". "
                   "The system cannot find the path specified."},
      {"the guard refused",
       [](FakeSystem& s) {
         // The guard's start fails while the marker can still be written, so this case reaches the
         // guard.
         s.shell.cursorGuardFailure = "ShellExecuteExW failed: Access is denied.";
       },
       unguarded + "ShellExecuteExW failed: Access is denied."},
  };
  // Each case builds its own faulty system, so one fault never leaks into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FakeSystem faulty;
    c.fault(faulty);
    CursorHiding hiding(faulty.cursors, faulty.files, faulty.shell, faulty.dialogs);
    hiding.SetSystemCursorsVisible(false);
    EXPECT_TRUE(faulty.cursors.hidden);
    // For the two file faults, the failed marker stops the guard from being started; in the
    // refused case the start itself fails, so no guard is counted either.
    EXPECT_EQ(faulty.shell.cursorGuardsStarted, 0) << "no guard runs without a marker";
    EXPECT_EQ(faulty.dialogs.messages, (std::vector<std::string>{c.message}));
    // Showing and then hiding again proves the report is kept to one per run, even though the
    // fault is still present.
    hiding.SetSystemCursorsVisible(true);
    EXPECT_FALSE(faulty.cursors.hidden);
    hiding.SetSystemCursorsVisible(false);
    EXPECT_EQ(faulty.dialogs.messages.size(), 1u) << "told once a run";
  }
}

// An empty file at the marker path stands for a marker left by a run that ended with the cursors
// hidden.
TEST_F(CursorHidingTest, AMarkerLeftByAnEarlierRunShowsTheCursorsFirstAtStart) {
  system.files.files[marker] = "";
  AskForHiddenCursor();
  program = system.Start();
  // Right after start, before any time passes, the only visibility call is a show, and the stale
  // marker is already removed.
  EXPECT_EQ(system.cursors.visibleCalls, (std::vector<bool>{true}));
  EXPECT_FALSE(MarkerExists());
  system.Advance(1000);
  EXPECT_EQ(system.cursors.visibleCalls.back(), false) << "then hidden as the settings ask";
  EXPECT_TRUE(MarkerExists()) << "the marker is this run's";

  // A system with no marker makes no visibility call at start at all.
  FakeSystem clean;
  clean.Start();
  EXPECT_TRUE(clean.cursors.visibleCalls.empty()) << "no marker, no reload";
}

// Restoring shows the cursors and deletes the marker; a second call finds no marker and leaves the
// cursors alone, so exactly one show is recorded.
TEST(CursorGuardWork, AProgramThatEndedWithTheCursorsHiddenHasThemShown) {
  FakeSystem system;
  system.files.files["C:\\Vellora\\Profiles\\CursorsHidden.marker"] = "";
  system.cursors.hidden = true;
  RestoreCursorsLeftHidden(system.files, system.cursors);
  EXPECT_FALSE(system.cursors.hidden);
  EXPECT_FALSE(system.files.FileExists("C:\\Vellora\\Profiles\\CursorsHidden.marker"));
  RestoreCursorsLeftHidden(system.files, system.cursors);
  EXPECT_EQ(system.cursors.visibleCalls, (std::vector<bool>{true})) << "once: the marker is gone";
}

}  // namespace
}  // namespace vellora
