#include "win32/GlassPage.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/Program.h"
#include "glass/GlassOptions.h"
#include "settings/Enums.h"
#include "win32/ContrastTheme.h"
#include "win32/Text.h"

namespace vellora::win32 {
namespace {

// The resamplers' names are the same in every language, and found in no catalogue; the last
// entry says what it is for, and is translated.
constexpr std::array<std::string_view, kQualityCount> kQualities = {
    "Nearest",       "Draft",         "Linear",         "Kernel Box",
    "Kernel Linear", "Kernel Spline", "Kernel Lanczos", English("Sharp text")};
constexpr std::array<std::string_view, 11> kCursorTypes = {
    English("None"),         English("Copy original cursor"),
    English("White cursor"), English("Yellow cursor"),
    English("Black cursor"), English("White arrow"),
    English("Yellow arrow"), English("Black arrow"),
    English("Cross"),        English("Centerless cross"),
    English("Grid")};

constexpr COLORREF kWarningRed = RGB(255, 0, 0);
constexpr DWORD kOneLine = SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS;

// Heights of the controls in a row; a label sits lower than the editor it names so that their
// texts share a line.
constexpr int kEditHeight = 21;
constexpr int kCheckHeight = 17;
constexpr int kTextHeight = 14;
constexpr int kLineHeight = 13;
constexpr int kTwoLinesHeight = 2 * kLineHeight + 1;
constexpr int kThreeLinesHeight = 3 * kLineHeight + 1;
constexpr int kLabelDrop = 4;
// The gaps before a link that continues a caption and before one that stands beside it.
constexpr int kContinuingLinkGap = 2;
constexpr int kBesideLinkGap = 8;

// The inner edges of the left and right groups, and the indent of rows that depend on the row
// above them.
constexpr int kLeftInner = 16;
constexpr int kLeftEnd = 241;
constexpr int kRightInner = 263;
constexpr int kRightEnd = 473;
constexpr int kIndent = 16;
constexpr int kListWidth = 150;

std::wstring JoinedZone(const Settings& s) {
  return ToUtf16(s.ZoneTop.Caption + "," + s.ZoneLeft.Caption + "," + s.ZoneWidth.Caption + "," +
                 s.ZoneHeight.Caption);
}

}  // namespace

GlassPage::GlassPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Glass settings", OptionsPicture::Glass) {
  Settings& s = program.Options;
  AddDimensionGroup(s);
  AddPositionGroup(program);
  AddRefreshGroup(s);
  AddZoomGroup(program);
  AddActiveZoneGroup(s);
  AddQualityGroup(s);
  AddBorderGroup(s);
  AddOtherGroup(s);
}

void GlassPage::AddWarning(std::string_view text, Box box, DWORD style, HFONT font,
                           const bool& visible) {
  const HWND warning = AddLabel(text, box, style, font);
  SetTextColour(warning, [] { return ThemeColour(kWarningRed, COLOR_WINDOWTEXT); });
  OnRefresh(warning, [warning, &visible, shown = Shown<bool>()](bool force) mutable {
    if (shown.Differs(force, visible)) ShowWindow(warning, visible ? SW_SHOWNA : SW_HIDE);
  });
}

void GlassPage::AddDimensionGroup(Settings& s) {
  AddGroup("Dimension", {8, 28, 241, 74}, OptionsPicture::Dimension);
  // The labels leave room for longer words than the English ones.
  constexpr int kEditLeft = 84;
  constexpr int kEditWidth = 72;
  constexpr int kWidthRow = 46;
  constexpr int kHeightRow = 71;
  AddEditorLabel("Width", {kLeftInner, kWidthRow + kLabelDrop, 64, kTextHeight}, s.GlassWidth);
  AddSpinEdit({kEditLeft, kWidthRow, kEditWidth, kEditHeight}, s.GlassWidth);
  AddEditorLabel("Height", {kLeftInner, kHeightRow + kLabelDrop, 64, kTextHeight}, s.GlassHeight);
  AddSpinEdit({kEditLeft, kHeightRow, kEditWidth, kEditHeight}, s.GlassHeight);
  AddLink({kEditLeft + kEditWidth + 8, kHeightRow + kLabelDrop, 36, kTextHeight}, s.SizeStep);
}

void GlassPage::AddPositionGroup(Program& program) {
  Settings& s = program.Options;
  AddGroup("Position", {8, 102, 241, 322}, OptionsPicture::Position);
  // Each mode's radio button, then the rows that matter in that mode, indented; the editors
  // line up at the group's right edge. A distance's label, longer than the rows below it, starts
  // at the group's inner edge.
  constexpr int kDependent = kLeftInner + kIndent;
  constexpr int kDependentWidth = kLeftEnd - kDependent;
  constexpr int kEditWidth = 44;
  constexpr int kEditLeft = kLeftEnd - kEditWidth;
  constexpr int kLabelWidth = kEditLeft - 2 - kLeftInner;
  const auto addDistance = [&](std::string_view caption, int row, NumericEditor& editor) {
    AddEditorLabel(caption, {kLeftInner, row + kLabelDrop, kLabelWidth, kTextHeight}, editor);
    AddSpinEdit({kEditLeft, row, kEditWidth, kEditHeight}, editor);
  };

  AddRadioButton("Under cursor", {kLeftInner, 120, kDependentWidth, kCheckHeight}, s.PlacementMode,
                 0);
  addDistance(English("Minimum distance from border"), 139, s.BorderDistance);
  AddCheckBox("Enable fullscreen mode", {kDependent, 163, kDependentWidth, kCheckHeight},
              s.FullscreenMode);
  // The ratio at the row's end, where a caption in any language leaves it room; half an indent
  // under the fullscreen mode leaves the caption room too.
  constexpr int kThumbnailRow = 182;
  constexpr int kThumbnailLeft = kDependent + kIndent / 2;
  constexpr int kRatioWidth = 16;
  constexpr int kRatioLeft = kLeftEnd - kRatioWidth;
  AddCheckBox("Enable thumbnail with ratio :",
              {kThumbnailLeft, kThumbnailRow, kRatioLeft - kContinuingLinkGap - kThumbnailLeft,
               kCheckHeight},
              s.ThumbnailEnabled);
  AddLink({kRatioLeft, kThumbnailRow + 2, kRatioWidth, kTextHeight}, s.ThumbnailRatio);

  AddRadioButton("Fixed position", {kLeftInner, 203, kDependentWidth, kCheckHeight},
                 s.PlacementMode, 1);
  addDistance(English("Minimum distance from border"), 222, s.FixedBorderDistance);
  constexpr int kCoordinateRow = 246;
  constexpr int kCoordinateWidth = 44;
  constexpr int kCoordinateLabelWidth = 56;
  constexpr int kLeftEditLeft = kDependent + kCoordinateLabelWidth + 2;
  constexpr int kTopEditLeft = kLeftEnd - kCoordinateWidth;
  AddEditorLabel("Left",
                 {kDependent, kCoordinateRow + kLabelDrop, kCoordinateLabelWidth, kTextHeight},
                 s.FixedLeft);
  AddSpinEdit({kLeftEditLeft, kCoordinateRow, kCoordinateWidth, kEditHeight}, s.FixedLeft);
  AddEditorLabel("Top",
                 {kTopEditLeft - kCoordinateLabelWidth - 4, kCoordinateRow + kLabelDrop,
                  kCoordinateLabelWidth, kTextHeight},
                 s.FixedTop, SS_RIGHT);
  AddSpinEdit({kTopEditLeft, kCoordinateRow, kCoordinateWidth, kEditHeight}, s.FixedTop);
  AddCheckBox("Do not follow cursor/caret", {kDependent, 270, kDependentWidth, kCheckHeight},
              s.DoNotFollowCursor);
  AddCheckBox("Never cursor under glass", {kDependent, 289, kDependentWidth, kCheckHeight},
              s.NeverCursorUnderGlass);
  AddWarning(kGlassTooBigWarning, {kDependent, 308, kDependentWidth, kTextHeight}, kOneLine,
             context_.BoldFont, program.GlassOptions.FixedWarningVisible);

  AddRadioButton("Follow the mouse securely", {kLeftInner, 326, kDependentWidth, kCheckHeight},
                 s.PlacementMode, 2);
  addDistance(English("Distance"), 345, s.SecureDistance);
  AddWarning(kGlassTooBigWarning, {kDependent, 369, kDependentWidth, kTextHeight}, kOneLine,
             context_.BoldFont, program.GlassOptions.SecureWarningVisible);

  // The caption wraps onto two lines, the box beside the first.
  AddCheckBox("Freeze glass position when you are NOT in active zone",
              {kDependent, 388, kDependentWidth, kTwoLinesHeight + 2}, s.FreezeOutsideActiveZone,
              BS_MULTILINE | BS_TOP);
}

void GlassPage::AddRefreshGroup(Settings& s) {
  AddGroup("Refresh", {8, 430, 241, 63}, OptionsPicture::Refresh);
  constexpr int kEditLeft = 154;
  constexpr int kEditWidth = 50;
  const std::pair<std::string_view, NumericEditor*> rows[] = {
      {English("Detect motion every"), &s.MotionIntervalMs},
      {English("Render every"), &s.RenderIntervalMs},
  };
  int row = 445;
  for (const auto& [caption, editor] : rows) {
    AddEditorLabel(caption, {kLeftInner, row + kLabelDrop, kEditLeft - 4 - kLeftInner, kTextHeight},
                   *editor);
    AddSpinEdit({kEditLeft, row, kEditWidth, kEditHeight}, *editor);
    AddEditorLabel("ms", {kEditLeft + kEditWidth + 6, row + kLabelDrop, 24, kTextHeight}, *editor);
    row += 23;
  }
}

// The note that the glass shows itself, shown only where the system cannot keep it out of the
// screen copy, stands beside the zoom: the one place on the page with room for three lines, in
// the page's font.
void GlassPage::AddZoomGroup(Program& program) {
  Settings& s = program.Options;
  AddGroup("Zoom factor", {255, 28, 226, 57}, OptionsPicture::Zoom, true);
  constexpr int kRow = 51;
  constexpr int kEditLeft = kRightInner + 16;
  constexpr int kEditWidth = 64;
  AddEditorLabel("X", {kRightInner, kRow + kLabelDrop, 12, kTextHeight}, s.ZoomFactor, SS_LEFT,
                 context_.BoldFont);
  AddSpinEdit({kEditLeft, kRow, kEditWidth, kEditHeight}, s.ZoomFactor, true, context_.BoldFont);
  constexpr int kNoteLeft = kEditLeft + kEditWidth + 8;
  AddWarning(kGlassShowsItselfWarning, {kNoteLeft, 41, kRightEnd - kNoteLeft, kThreeLinesHeight},
             SS_LEFT, context_.Font, program.Glass.ShowsItself);
}

void GlassPage::AddActiveZoneGroup(Settings& s) {
  AddGroup("Active zone", {255, 88, 226, 112}, OptionsPicture::ActiveZone);
  constexpr int kWidth = kRightEnd - kRightInner;
  AddRadioButton("Full screen", {kRightInner, 106, kWidth, kCheckHeight}, s.ActiveZoneMode, 0);
  constexpr int kSelectRow = 126;
  constexpr int kChangeWidth = 60;
  constexpr int kChangeLeft = kRightEnd - kChangeWidth;
  AddRadioButton(
      "Select range",
      {kRightInner, kSelectRow, kChangeLeft - kBesideLinkGap - kRightInner, kCheckHeight},
      s.ActiveZoneMode, 1);
  AddLink({kChangeLeft, kSelectRow + 2, kChangeWidth, kTextHeight}, s.ChangeSelectedRange);
  // The caption has room for a second line, which a longer translation may need.
  constexpr int kCaptionRow = 148;
  AddLabel("Current zone (Top,Left,Width,Height) :",
           {kRightInner, kCaptionRow, kWidth, kTwoLinesHeight});
  AddText({kRightInner, kCaptionRow + kTwoLinesHeight + 4, kWidth, kTextHeight},
          [&s] { return JoinedZone(s); });
}

void GlassPage::AddQualityGroup(Settings& s) {
  AddGroup("Quality (Resamplers)", {255, 204, 225, 84}, OptionsPicture::Quality);
  // The label names the list for the keyboard and for screen readers.
  constexpr int kQualityLabelWidth = 56;
  AddEditorLabel("Quality", {kRightInner, 222 + kLabelDrop, kQualityLabelWidth, kTextHeight},
                 s.Quality);
  AddDropDown({kRightEnd - kListWidth, 222, kListWidth, kEditHeight}, kQualities, s.Quality);
  // Three lines, which a longer translation may need.
  AddEditorLabel("From worst and faster(top) to better and slower (bottom)",
                 {kRightInner, 246, kRightEnd - kRightInner, kThreeLinesHeight}, s.Quality,
                 SS_LEFT);
}

void GlassPage::AddBorderGroup(Settings& s) {
  AddGroup("Border", {255, 290, 226, 68}, OptionsPicture::Border);
  constexpr int kEditLeft = kRightInner + 66;
  constexpr int kWidthRow = 306;
  constexpr int kColourRow = 331;
  AddEditorLabel("Width", {kRightInner, kWidthRow + kLabelDrop, 64, kTextHeight}, s.BorderWidth);
  AddSpinEdit({kEditLeft, kWidthRow, 50, kEditHeight}, s.BorderWidth);
  AddEditorLabel("Color", {kRightInner, kColourRow + kLabelDrop, 64, kTextHeight}, s.BorderColor);
  AddColourList({kEditLeft, kColourRow, kRightEnd - kEditLeft, kEditHeight}, s.BorderColor, false);
}

void GlassPage::AddOtherGroup(Settings& s) {
  AddGroup("Other", {255, 362, 226, 131}, OptionsPicture::Other);
  constexpr int kWidth = kRightEnd - kRightInner;
  AddCheckBox("Hide original cursor", {kRightInner, 380, kWidth, kCheckHeight},
              s.HideOriginalCursor);
  AddEditorLabel("Show magnified cursor :", {kRightInner, 401, kWidth, kTextHeight}, s.CursorType);
  AddDropDown({kRightInner, 417, kWidth, kEditHeight}, kCursorTypes, s.CursorType);
  constexpr int kSizeRow = 442;
  constexpr int kSizeEditLeft = kRightInner + 76;
  AddEditorLabel("with size :", {kRightInner, kSizeRow + kLabelDrop, 72, kTextHeight},
                 s.CursorSize);
  AddSpinEdit({kSizeEditLeft, kSizeRow, 50, kEditHeight}, s.CursorSize);
  AddCheckBox("Follow caret on text editing", {kRightInner, 467, kWidth, kCheckHeight},
              s.FollowCaret);
}

}  // namespace vellora::win32
