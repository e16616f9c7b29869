// Numbers in the user's way of writing them: the zoom's message with the user's decimal
// separator, and numbers typed with it or with a point.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/HotkeyDispatch.h"
#include "fakes/FakePlatform.h"
#include "i18n/DecimalSeparator.h"

namespace vellora {
namespace {

TEST(DecimalSeparatorTest, NumbersShownAndTypedWithTheUsersSeparator) {
  const struct {
    const char* separator;
    const char* number;
    const char* shown;
    const char* typed;
    const char* read;
  } cases[] = {
      {".", "2.5", "2.5", "2.5", "2.5"},
      {",", "2.5", "2,5", "2,5", "2.5"},
      {",", "16", "16", "2.5", "2.5"},
      {"\xD9\xAB", "0.1",
       "0\xD9\xAB"
       "1",
       "0\xD9\xAB"
       "1",
       "0.1"},                           // Arabic
      {"", "2.5", "2.5", "2,5", "2,5"},  // none: a point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.separator);
    UseDecimalSeparator(c.separator);
    EXPECT_EQ(WithUserSeparator(c.number), c.shown);
    EXPECT_EQ(WithDecimalPoint(c.typed), c.read);
  }
  UseDecimalSeparator(".");
}

// One zoom step with the separator: the message shown, and the settings file written at exit.
std::pair<std::string, std::string> ZoomStepWith(const char* separator) {
  fakes::FakeSystem system;
  system.shell.decimalSeparator = separator;
  system.files.files[system.CurrentIniPath()] =
      "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
      "CheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n";
  const std::unique_ptr<Program> program = system.Start();
  system.Advance(1000);
  DispatchHotkey(*program, HotkeyId(HotkeyAction::ZoomInc));
  std::string message = program->Glass.State.StatusMessage.Text;
  system.Close(*program);
  UseDecimalSeparator(".");
  return {message, system.files.files.at(system.CurrentIniPath())};
}

TEST(DecimalSeparatorTest, TheZoomMessageWritesTheZoomAsTheUserDoesAndTheFileAsItIs) {
  const auto [pointMessage, pointFile] = ZoomStepWith(".");
  const auto [commaMessage, commaFile] = ZoomStepWith(",");
  EXPECT_EQ(pointMessage, "Zoom X2.1");
  EXPECT_EQ(commaMessage, "Zoom X2,1");
  EXPECT_EQ(commaFile, pointFile);
}

}  // namespace
}  // namespace vellora
