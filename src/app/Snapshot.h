#pragma once

// A snapshot: the glass's picture, or the desktop region behind it, saved as a picture file
// named by the local date and time. The glass's picture is taken without the crosshairs and the
// locator ring, which show where things are but are no part of the picture.

#include <string>

#include "glass/GlassState.h"
#include "platform/Ports.h"
#include "render/GlassMarks.h"
#include "settings/Settings.h"

namespace vellora {

// "Screenshot_yyyy-mm-dd-hh-nn-ss", the hour from 00 to 23.
std::string SnapshotFileName(const LocalDateTime& time);

// The folder snapshots go to while none is chosen: Output\Screenshots beside the program, wherever
// it was started from.
std::string DefaultSnapshotFolder(const FileSystem& files);

class Snapshot {
 public:
  Snapshot(const Settings& settings, const GlassState& state, GlassWindow& window,
           const GlassMarks& marks, Desktop& desktop, Clock& clock, FileSystem& files,
           Dialogs& dialogs);

  // The picture of the "Take snapshot" button: 0 normal, 1 while a snapshot is taken.
  int ButtonPicture = 0;

  // Flashes the border, copies the region and writes the file; the user interface is blocked
  // meanwhile. A file that cannot be created is an error that names it and the reason.
  void TakeSnapshot();
  // The border in the colour for a while, then in its own colour again.
  void FlashBorder(std::int32_t color, int milliseconds);

 private:
  Bitmap32 CopyRegion();
  std::string Folder() const;
  void Save(const Bitmap32& picture);

  const Settings& settings_;
  const GlassState& state_;
  GlassWindow& window_;
  const GlassMarks& marks_;
  Desktop& desktop_;
  Clock& clock_;
  FileSystem& files_;
  Dialogs& dialogs_;
};

}  // namespace vellora
