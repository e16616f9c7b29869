/*
 * Builds the Screenshots page from fields of the program's options: radio pairs for the region and
 * the format, a JPEG quality slider, the flash colour and duration, and a read-only output folder
 * with a button that opens the system's folder dialog. The two buttons of each radio pair share
 * one field, and each button writes its own enum value.
 */
#include "win32/ScreenshotsPage.h"

#include <shlobj.h>

#include "app/Program.h"
#include "i18n/Translation.h"
#include "win32/Text.h"

namespace vellora::win32 {
namespace {

constexpr int kGroupLeft = 32;
constexpr int kGroupWidth = 409;
constexpr int kInnerLeft = 48;
constexpr int kRowHeight = 17;

// The folder the user picks in the system's folder dialog; nothing when cancelled.
std::optional<std::wstring> BrowseForFolder(HWND owner) {
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  const std::wstring title = ToUtf16(Tr("Select screenshot directory"));
  // The title points into the local string, which lives until the dialog returns.
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  const PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
  // A null result means the user cancelled. Otherwise the shell's item list is freed with
  // CoTaskMemFree, which happens whether or not it yields a path.
  if (chosen == nullptr) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  const bool named = SHGetPathFromIDListW(chosen, path) != FALSE;
  CoTaskMemFree(chosen);
  if (!named) return std::nullopt;
  return std::wstring(path);
}

}  // namespace

ScreenshotsPage::ScreenshotsPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Screenshots", OptionsPicture::Screenshots) {
  Settings& s = program.Options;
  AddGroup("Region", {kGroupLeft, 46, kGroupWidth, 105}, OptionsPicture::Region);
  AddRadioButton("Copy the zoomed region (what you see)", {kInnerLeft, 74, 360, kRowHeight},
                 s.SnapshotRegion, static_cast<int>(SnapshotRegion::Zoomed));
  AddRadioButton("Copy the original region", {kInnerLeft, 106, 360, kRowHeight}, s.SnapshotRegion,
                 static_cast<int>(SnapshotRegion::Original));

  AddGroup("Format", {kGroupLeft, 157, kGroupWidth, 105}, OptionsPicture::Format);
  AddRadioButton("BMP", {kInnerLeft, 185, 120, kRowHeight}, s.SnapshotFormat,
                 static_cast<int>(SnapshotFormat::Bmp));
  AddRadioButton("JPEG", {kInnerLeft, 221, 80, kRowHeight}, s.SnapshotFormat,
                 static_cast<int>(SnapshotFormat::Jpeg));
  // The label, slider and number sit in one row, at 132 to 190, 192 to 388 and 394 to 430.
  AddEditorLabel("Quality", {132, 223, 58, 14}, s.JpegQuality);
  AddSlider({192, 216, 196, 26}, s.JpegQuality);
  AddCaption({394, 223, 36, 14}, s.JpegQualityNumber);

  AddGroup("Flash", {kGroupLeft, 268, kGroupWidth, 73}, OptionsPicture::Flash);
  AddLabel("Color", {kInnerLeft, 293, 60, 14});
  AddColourList({120, 289, 160, 22}, s.FlashColor);
  AddLabel("Duration", {kInnerLeft, 318, 60, 14});
  AddSpinEdit({120, 314, 72, 21}, s.FlashDurationMs);
  AddLabel("ms", {198, 318, 30, 14});

  AddGroup("Output path", {kGroupLeft, 347, kGroupWidth, 73}, OptionsPicture::OutputPath);
  AddLabel("Screenshots", {kInnerLeft, 378, 70, 14});
  const HWND folder = CreateControl(L"EDIT", {}, ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP,
                                    {120, 374, 270, 21}, nullptr, WS_EX_CLIENTEDGE);
  // The read-only field is rewritten only when forced or when the stored folder text has changed.
  OnRefresh(folder, [folder, &s, shown = Shown<std::string>()](bool force) mutable {
    if (shown.Differs(force, s.SnapshotFolder.Text)) {
      SetWindowTextW(folder, ToUtf16(s.SnapshotFolder.Text).c_str());
    }
  });
  // A picture alone; its caption is the name a screen reader reads.
  AddButton(
      "Choose the folder", {396, 372, 30, 25}, OptionsPicture::Folder,
      [this, &s] {
        // The dialog is owned by the top-level window, not by the page. On a cancel, or a pick
        // that has no path, the stored folder stays as it was.
        if (const auto chosen = BrowseForFolder(GetAncestor(Handle(), GA_ROOT))) {
          s.SnapshotFolder.Text = ToUtf8(*chosen);
        }
      },
      BS_ICON);
}

}  // namespace vellora::win32
