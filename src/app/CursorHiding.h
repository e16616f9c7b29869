#pragma once

// Hidden system cursors are a state of the user's whole desktop that outlives the program. While
// the program has them hidden, a marker file says so, and a guard, this program started again
// with a private argument, watches the program: should it end without showing them, by a crash
// or at another program's hands, the guard shows them. A marker that no guard cleared is found
// at the next start.

#include <string>

#include "platform/Ports.h"

namespace vellora {

// The marker, in the Profiles folder beside the executable.
std::string CursorsHiddenMarkerPath(const FileSystem& files);

// Where a program ended with the cursors hidden, its marker is left: the system reloads the
// user's cursors and the marker goes. Nothing happens without a marker.
void RestoreCursorsLeftHidden(FileSystem& files, SystemCursors& cursors);

// The system cursors as the program hides and shows them, the marker and the guard kept with
// them.
class CursorHiding final : public SystemCursors {
 public:
  CursorHiding(SystemCursors& cursors, FileSystem& files, Shell& shell, Dialogs& dialogs);

  CursorLook Look() const override;
  Rect DrawCursorImage(CursorImage image, Point sourceTopLeft, Bitmap32& target) override;
  // Hiding writes the marker and starts one guard before the cursors go, so that they are never
  // hidden unwatched; hiding again while they are hidden changes nothing of that. The cursors
  // hide even when the marker cannot be written or the guard cannot start: the user is told,
  // once a run, by a message box after they are hidden. Showing has the system reload the
  // cursors, then removes the marker, which ends the guard.
  void SetSystemCursorsVisible(bool visible) override;

 private:
  // The cursors hide without a marker or without a guard: a message box says why.
  void ReportUnguarded(const std::string& reason);

  SystemCursors& cursors_;
  FileSystem& files_;
  Shell& shell_;
  Dialogs& dialogs_;
  // Hidden here and not shown since: the marker was written and a guard started.
  bool hidden_ = false;
  bool unguardedReported_ = false;
};

}  // namespace vellora
