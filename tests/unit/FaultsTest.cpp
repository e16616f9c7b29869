// Faults of a program that runs all day beside other programs: files and folders that vanish or
// cannot be written, a full disk, a profile deleted behind the list's back, a screen that cannot
// be read. Each one is reported or survived; nothing on disk is lost or half-written.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/HotkeyDispatch.h"
#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

using fakes::FakeSystem;
using fakes::ScreenPattern;

constexpr const char* kNotFound = "The system cannot find the path specified.";
constexpr const char* kDenied = "Access is denied.";
constexpr const char* kDiskFull = "There is not enough space on the disk.";

// How a write can fail, and the system's words for it.
struct WriteFault {
  const char* name;
  const char* reason;
  std::function<void(FakeSystem&, const std::string& path)> inject;
};

// The folder of the path and every file in it are gone, as when the user deleted it.
void DeleteFolderOf(FakeSystem& system, const std::string& path) {
  const std::string folder = path.substr(0, path.find_last_of("\\/"));
  std::string normalised = folder;
  std::replace(normalised.begin(), normalised.end(), '/', '\\');
  system.files.folders.erase(normalised);
  std::erase_if(system.files.files,
                [&](const auto& file) { return file.first.starts_with(folder); });
}

const WriteFault kWriteFaults[] = {
    {"folder deleted", kNotFound, DeleteFolderOf},
    {"read-only file", kDenied,
     [](FakeSystem& s, const std::string& path) { s.files.readOnly.insert(path); }},
    {"disk full", kDiskFull,
     [](FakeSystem& s, const std::string&) { s.files.writeFailure = kDiskFull; }},
};

std::string CannotCreate(const std::string& path, const char* reason) {
  return "Cannot create file \"" + path + "\". " + reason;
}

// A running program with three profiles in its list, the glass shown.
class Running {
 public:
  Running() {
    system.PutThreeProfiles("CheckBoxShowGlassAtStart_Checked=TRUE");
    program = system.Start();
    system.Advance(1000);
  }
  std::string Path(const std::string& name) const { return system.ProfilePath(name); }
  std::string ListPath() const { return system.ProfileListPath(); }
  // One reaction, as the message loop runs it: an error is shown in a message box.
  void React(const std::function<void()>& reaction) { RunReaction(system.dialogs, reaction); }
  std::vector<std::string>& Messages() { return system.dialogs.messages; }
  // Whatever fault was injected is over.
  void Repair(const std::string& folder) {
    system.files.folders.insert(folder);
    system.files.readOnly.clear();
    system.files.writeFailure.reset();
  }

  FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST(Faults, StartUpGoesOnWhateverStateTheProfilesFolderIsIn) {
  for (const WriteFault& fault : kWriteFaults) {
    SCOPED_TRACE(fault.name);
    FakeSystem fresh;
    fresh.files.files[fresh.CurrentIniPath()] =
        "; kept as written\r\n[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n";
    fault.inject(fresh, fresh.CurrentIniPath());
    const auto filesBefore = fresh.files.files;
    auto started = fresh.Start();
    fresh.Advance(1000);

    EXPECT_TRUE(started->Glass.State.StartupDone);
    EXPECT_EQ(fresh.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount});
    // The start-up's rewrite only tidies what it read: failing it loses nothing.
    EXPECT_TRUE(fresh.dialogs.messages.empty());
    EXPECT_EQ(fresh.files.files, filesBefore);
    EXPECT_EQ(started->Profiles.Names, std::vector<std::string>{"Current"});
    const bool fileWasRead = fresh.files.FileExists(fresh.CurrentIniPath());
    EXPECT_EQ(fresh.glassWindow.visible, fileWasRead);
    EXPECT_EQ(started->Options.ShowGlassAtStart.Checked(), fileWasRead);
  }
}

TEST(Faults, AProfileThatCannotBeSavedIsReportedAndNothingChanges) {
  struct Operation {
    const char* name;
    const char* profile;
    std::function<void(Program&)> run;
  } operations[] = {
      {"new", "Spare",
       [](Program& p) {
         p.NewProfileName = "Spare";
         p.NewProfile();
       }},
      {"update", "Home",
       [](Program& p) {
         p.SelectProfile(2);
         p.UpdateProfile();
       }},
      {"update Current", "Current",
       [](Program& p) {
         p.SelectProfile(0);
         p.UpdateProfile();
       }},
  };
  for (const WriteFault& fault : kWriteFaults) {
    for (const Operation& operation : operations) {
      SCOPED_TRACE(std::string(fault.name) + ", " + operation.name);
      Running run;
      const std::string path = run.Path(operation.profile);
      run.program->Options.ZoomFactor.SetValue(7);
      fault.inject(run.system, path);
      const auto filesBefore = run.system.files.files;

      run.React([&] { operation.run(*run.program); });
      EXPECT_EQ(run.Messages(), std::vector<std::string>{CannotCreate(path, fault.reason)});
      EXPECT_EQ(run.system.files.files, filesBefore);
      EXPECT_EQ(run.program->Profiles.Names, (std::vector<std::string>{"Current", "Work", "Home"}))
          << "no entry without its file";
      EXPECT_TRUE(run.program->InformationLine.empty()) << "neither saved nor updated";

      // The program goes on: once the file can be written, the same action works.
      run.Repair("C:\\Vellora\\Profiles");
      run.React([&] { operation.run(*run.program); });
      EXPECT_EQ(run.Messages().size(), 1u);
      EXPECT_NE(
          run.system.files.files[path].find("JvSpinEditZoomFactor_Value=00000000000000E00140"),
          std::string::npos);
    }
  }
}

// At the end the settings and the list are written without asking; a user may keep them
// read-only on purpose, so a file that cannot be written stays as it was, unreported, and the
// program still ends cleanly.
TEST(Faults, FilesThatCannotBeWrittenAtTheEndStayAsTheyWere) {
  for (const WriteFault& fault : kWriteFaults) {
    SCOPED_TRACE(fault.name);
    Running run;
    run.program->Options.ZoomFactor.SetValue(7);
    fault.inject(run.system, run.ListPath());
    fault.inject(run.system, run.Path("Current"));
    const std::optional<std::string> listBefore = run.system.files.ReadFile(run.ListPath());
    const std::optional<std::string> currentBefore = run.system.files.ReadFile(run.Path("Current"));

    run.system.Close(*run.program);
    EXPECT_TRUE(run.Messages().empty());
    EXPECT_EQ(run.system.files.ReadFile(run.ListPath()), listBefore);
    EXPECT_EQ(run.system.files.ReadFile(run.Path("Current")), currentBefore);
    EXPECT_TRUE(run.system.hotkeys.registered.empty()) << "the closing steps still ran";
  }
}

TEST(Faults, AProfileDeletedAfterTheListWasReadIsReportedNotLoaded) {
  Running run;
  run.system.files.files.erase(run.Path("Work"));
  const auto filesBefore = run.system.files.files;

  // By hotkey, with the options window closed: only a message box can tell the user.
  run.React([&] { DispatchHotkey(*run.program, HotkeyId(HotkeyAction::ProfileNext)); });
  EXPECT_EQ(run.Messages(), std::vector<std::string>{"Profile \"Work\" not found"});
  EXPECT_EQ(run.program->Options.ZoomFactor.Value(), 2) << "the settings stay as they were";
  EXPECT_EQ(run.program->CurrentProfileName, "Current");
  EXPECT_EQ(run.system.files.files, filesBefore) << "no empty file of that name is left behind";
  EXPECT_EQ(run.system.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount});

  // The next step goes past the missing profile.
  run.React([&] { DispatchHotkey(*run.program, HotkeyId(HotkeyAction::ProfileNext)); });
  EXPECT_EQ(run.Messages().size(), 1u);
  EXPECT_EQ(run.program->Options.ZoomFactor.Value(), 4);
  EXPECT_EQ(run.program->CurrentProfileName, "Home");

  // From the Profiles page, with the whole folder gone.
  DeleteFolderOf(run.system, run.Path("Home"));
  run.program->SelectProfile(2);
  run.React([&] { run.program->LoadSelectedProfile(); });
  EXPECT_EQ(run.Messages().back(), "Profile \"Home\" not found");
  EXPECT_TRUE(run.program->InformationLine.empty());
  EXPECT_TRUE(run.system.files.files.empty());
}

TEST(Faults, ASnapshotThatCannotBeWrittenIsReportedAndTheGlassGoesOn) {
  constexpr const char* kFolder = "D:\\Pictures";
  const std::string bmp = std::string(kFolder) + "\\Screenshot_2024-03-05-14-07-09.bmp";
  for (const WriteFault& fault : kWriteFaults) {
    SCOPED_TRACE(fault.name);
    Running run;
    run.system.files.folders.insert(kFolder);
    run.program->Options.SnapshotFolder.Text = kFolder;
    run.system.Advance(200);
    fault.inject(run.system, bmp);
    const auto filesBefore = run.system.files.files;
    const int framesBefore = run.system.glassWindow.imagesShown;

    run.React([&] { run.program->Snapshot.TakeSnapshot(); });
    EXPECT_EQ(run.Messages(), std::vector<std::string>{CannotCreate(bmp, fault.reason)});
    EXPECT_EQ(run.system.files.files, filesBefore);
    EXPECT_EQ(run.program->Snapshot.ButtonPicture, 0);
    run.system.desktop.screenChange += 1;
    run.system.Advance(200);
    EXPECT_GT(run.system.glassWindow.imagesShown, framesBefore) << "the glass shows the change";

    run.Repair(kFolder);
    run.React([&] { run.program->Snapshot.TakeSnapshot(); });
    EXPECT_EQ(run.Messages().size(), 1u);
    EXPECT_TRUE(run.system.files.FileExists(bmp));
  }
}

TEST(Faults, AnUnreadableScreenFreezesTheGlassPictureUntilTheNextGoodCopy) {
  Running run;
  FakeSystem& system = run.system;
  // Effects that undo themselves when applied twice, and a drawn cursor.
  run.program->Options.Negative.SetChecked(true);
  run.program->Options.FlipHorizontal.SetChecked(true);
  system.Advance(200);
  const Bitmap32& shown = system.glassWindow.shownImage;
  const std::vector<std::uint32_t> lastGood(shown.Pixels().begin(), shown.Pixels().end());
  ASSERT_FALSE(lastGood.empty());

  // A secure desktop has the input: no pointer position, no screen copy.
  system.desktop.inputReadable = false;
  system.desktop.copyFails = true;
  const int framesBefore = system.glassWindow.imagesShown;
  const int copiesBefore = system.desktop.copies;
  // Frame by frame: an even count of frames would hide a picture that flips back and forth.
  const int frame = static_cast<int>(run.program->Options.RenderIntervalMs.Value());
  for (int step = 0; step < 10; ++step) {
    system.Advance(frame);
    ASSERT_TRUE(
        std::equal(shown.Pixels().begin(), shown.Pixels().end(), lastGood.begin(), lastGood.end()))
        << "the glass keeps its last picture, after " << step + 1 << " steps";
  }
  EXPECT_TRUE(run.Messages().empty());
  EXPECT_TRUE(system.glassWindow.visible);
  EXPECT_GT(system.desktop.copies, copiesBefore) << "every frame tries again";
  EXPECT_GT(system.glassWindow.imagesShown, framesBefore);

  // Back on the user's desktop, with the pointer elsewhere: the next frame shows it (read here
  // without effects and cursor, as the screen has it).
  run.program->Options.Negative.SetChecked(false);
  run.program->Options.FlipHorizontal.SetChecked(false);
  run.program->Options.CursorType.SetValue(static_cast<int>(CursorType::None));
  system.desktop.inputReadable = true;
  system.desktop.copyFails = false;
  system.desktop.cursor = {300, 700};
  system.Advance(200);
  const Rect& source = run.program->Glass.State.SourceRect;
  const Bitmap32& captured = run.program->Renderer.GlassBitmap;
  ASSERT_TRUE(source.Contains({300, 700}));
  ASSERT_EQ(captured.Width(), source.Width());
  EXPECT_EQ(captured.At(0, 0), ScreenPattern({source.Left, source.Top}));
  EXPECT_EQ(captured.At(source.Width() - 1, source.Height() - 1),
            ScreenPattern({source.Right - 1, source.Bottom - 1}));
}

}  // namespace
}  // namespace vellora
