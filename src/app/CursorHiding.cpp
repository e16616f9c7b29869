/*
 * Wraps a SystemCursors so that hiding is paired with the marker file and a guard process, and
 * showing clears them; Look and DrawCursorImage pass straight through. hidden_ keeps the marker
 * and guard to one per hide, so hiding a second time writes and starts nothing. unguardedReported_
 * keeps the failure message to one per object.
 */
#include "app/CursorHiding.h"

#include <exception>
#include <optional>

#include "app/FileWriteError.h"
#include "i18n/Translation.h"

namespace vellora {

std::string CursorsHiddenMarkerPath(const FileSystem& files) {
  return files.ExecutableFolder() + "\\Profiles\\CursorsHidden.marker";
}

void RestoreCursorsLeftHidden(FileSystem& files, SystemCursors& cursors) {
  const std::string marker = CursorsHiddenMarkerPath(files);
  if (!files.FileExists(marker)) return;
  cursors.SetSystemCursorsVisible(true);
  files.RemoveFile(marker);
}

CursorHiding::CursorHiding(SystemCursors& cursors, FileSystem& files, Shell& shell,
                           Dialogs& dialogs)
    : cursors_(cursors), files_(files), shell_(shell), dialogs_(dialogs) {}

CursorLook CursorHiding::Look() const { return cursors_.Look(); }

Rect CursorHiding::DrawCursorImage(CursorImage image, Point sourceTopLeft, Bitmap32& target) {
  return cursors_.DrawCursorImage(image, sourceTopLeft, target);
}

void CursorHiding::SetSystemCursorsVisible(bool visible) {
  const std::string marker = CursorsHiddenMarkerPath(files_);
  if (visible) {
    cursors_.SetSystemCursorsVisible(true);
    // Showing always shows the cursors and removes the marker, even when this object never hid
    // them, and clears hidden_ so that the next hide writes a new marker and starts a new guard.
    files_.RemoveFile(marker);
    hidden_ = false;
    return;
  }
  std::optional<std::string> unguarded;
  if (!hidden_) {
    // hidden_ is set before the write, so a failed write or guard start is not tried again on the
    // next hide.
    hidden_ = true;
    // The guard ends at once where it finds no marker, so it starts only after one.
    if (const FileWrite written = files_.WriteWholeFile(marker, ""); !written) {
      unguarded = CannotCreateFileText(marker, written);
    } else {
      try {
        shell_.StartCursorGuard();
      } catch (const std::exception& error) {
        unguarded = error.what();
      }
    }
  }
  cursors_.SetSystemCursorsVisible(false);
  // Reported only now: the message box's own loop may run a reaction that shows the cursors.
  if (unguarded) ReportUnguarded(*unguarded);
}

void CursorHiding::ReportUnguarded(const std::string& reason) {
  if (unguardedReported_) return;
  unguardedReported_ = true;
  dialogs_.ShowMessage(Tr("If Vellora is ended abruptly, the pointer may stay hidden. ") + reason);
}

}  // namespace vellora
