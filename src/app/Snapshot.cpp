/*
 * Takes a snapshot in a fixed order. TakeSnapshot checks that the glass is visible, shows the busy
 * button picture and flashes the border. It then copies either the desktop behind the glass or the
 * glass's own picture and passes it to Save. Save encodes it as JPEG or BMP and writes it under a
 * name built from the clock's local time. Every collaborator is held by reference, so a Snapshot
 * must not outlive the settings, window, clock, file system and dialogs it was built with.
 */
#include "app/Snapshot.h"

#include <cstdio>
#include <stdexcept>

#include "app/FileWriteError.h"
#include "i18n/Translation.h"
#include "snapshot/SnapshotFiles.h"

namespace vellora {

std::string SnapshotFileName(const LocalDateTime& t) {
  char name[64];
  // Zero-padded fields make names sort by time; hour 9, minute 5, second 7 become "-09-05-07", and
  // the whole name is 30 characters, well inside the 64-byte buffer.
  std::snprintf(name, sizeof name, "Screenshot_%04d-%02d-%02d-%02d-%02d-%02d", t.Year, t.Month,
                t.Day, t.Hour, t.Minute, t.Second);
  return name;
}

Snapshot::Snapshot(const Settings& settings, const GlassState& state, GlassWindow& window,
                   const GlassMarks& marks, Desktop& desktop, Clock& clock, FileSystem& files,
                   Dialogs& dialogs)
    : settings_(settings),
      state_(state),
      window_(window),
      marks_(marks),
      desktop_(desktop),
      clock_(clock),
      files_(files),
      dialogs_(dialogs) {}

void Snapshot::TakeSnapshot() {
  if (!window_.Visible()) {
    dialogs_.ShowMessage(Tr("Please open the glass first."));
    return;
  }
  ButtonPicture = 1;
  // Pending messages are handled first so the busy button picture is drawn before the flash, the
  // copy and the write block the interface.
  clock_.ProcessPendingMessages();
  try {
    FlashBorder(settings_.FlashColor.Value(),
                static_cast<int>(Trunc(settings_.FlashDurationMs.Value())));
    Save(CopyRegion());
    clock_.Wait(50);
  } catch (...) {
    ButtonPicture = 0;
    throw;
  }
  ButtonPicture = 0;
}

void Snapshot::FlashBorder(std::int32_t color, int milliseconds) {
  // The strip colour is read before painting so the border can be put back as it was after the
  // wait.
  const std::int32_t own = window_.TopStripColor();
  window_.PaintBorderNow(color);
  clock_.Wait(milliseconds);
  window_.PaintBorderNow(own);
}

Bitmap32 Snapshot::CopyRegion() {
  // An empty source or glass rectangle leaves the picture empty; then nothing is copied, and Save
  // still writes the empty picture.
  Bitmap32 picture(desktop_.DrawablePixels());
  if (settings_.SnapshotRegion.Selected() == static_cast<int>(SnapshotRegion::Original)) {
    const Rect& source = state_.SourceRect;
    picture.SetSize(source.Width(), source.Height());
    if (!picture.Empty()) desktop_.CopyScreen({source.Left, source.Top}, picture);
  } else {
    picture.SetSize(state_.GlassRect.Width(), state_.GlassRect.Height());
    if (!picture.Empty()) {
      window_.CopyShownImage(picture);
      marks_.Erase(picture);
    }
  }
  return picture;
}

std::string DefaultSnapshotFolder(const FileSystem& files) {
  return files.ExecutableFolder() + "\\Output\\Screenshots";
}

std::string Snapshot::Folder() const {
  const std::string& folder = settings_.SnapshotFolder.Text;
  return folder.empty() ? DefaultSnapshotFolder(files_) : folder;
}

void Snapshot::Save(const Bitmap32& picture) {
  const bool jpeg = settings_.SnapshotFormat.Selected() == static_cast<int>(SnapshotFormat::Jpeg);
  const std::string path =
      Folder() + "\\" + SnapshotFileName(clock_.Now()) + (jpeg ? ".jpg" : ".bmp");
  const std::string content =
      jpeg ? EncodeJpeg(picture, settings_.JpegQuality.Position()) : EncodeBmp(picture);
  const FileWrite written = files_.WriteWholeFile(path, content);
  // A failed write becomes an exception whose text is built from the path and the FileWrite
  // result.
  if (!written) throw std::runtime_error(CannotCreateFileText(path, written));
}

}  // namespace vellora
