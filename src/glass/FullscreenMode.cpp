// Fullscreen mode: the glass as large as the desktop, its border outside the screen, and a
// thumbnail of the whole desktop in a bottom corner.

#include <stdexcept>

#include "glass/GlassOptions.h"
#include "i18n/Translation.h"
#include "settings/ValueCodecs.h"

namespace vellora {
namespace {

// The thumbnail is 16 pixels from the left and bottom edges of the desktop.
constexpr int kThumbnailMargin = 16;

// Reads the ratio from the link's caption, not its tag; a caption that does not decode as an
// integer throws, and the message quotes that caption.
int ThumbnailRatio(const Label& link) {
  const auto ratio = DecodeInt(link.Caption);
  if (!ratio) throw std::runtime_error("'" + link.Caption + Tr("' is not a valid integer value"));
  return *ratio;
}

}  // namespace

void GlassOptions::ApplyFullscreenMode(bool showGlass) {
  Settings& s = settings_;
  // Turned off, the glass goes back to 400 by 300 with the size editors live and the thumbnail
  // controls dead. SetValue on a size editor runs its reaction, which recomputes the geometry.
  if (!s.FullscreenMode.Checked()) {
    s.GlassWidth.SetValue(400);
    s.GlassHeight.SetValue(300);
    s.ThumbnailEnabled.Enabled = false;
    s.ThumbnailRatio.Enabled = false;
    HideThumbnail();
    s.GlassWidth.Enabled = true;
    s.GlassHeight.Enabled = true;
    return;
  }
  const Rect desktop = glass_.State.DesktopBounds;
  // The glass takes the desktop's size, and these SetValue calls run the size reactions before the
  // thumbnail is placed.
  s.GlassWidth.SetValue(desktop.Width());
  s.GlassHeight.SetValue(desktop.Height());
  s.ThumbnailEnabled.Enabled = true;
  if (s.ThumbnailEnabled.Checked()) {
    const Real ratio = ThumbnailRatio(s.ThumbnailRatio);
    // Example: a 1920 by 1080 desktop with ratio 4 gives a 480 by 270 thumbnail at (16, 794).
    const int width = static_cast<int>(Round(desktop.Width() / ratio));
    const int height = static_cast<int>(Round(desktop.Height() / ratio));
    window_.PlaceThumbnail(Rect::FromSize(
        kThumbnailMargin, desktop.Height() - height - kThumbnailMargin, width, height));
    ShowThumbnail();
    s.ThumbnailRatio.Enabled = true;
  } else {
    HideThumbnail();
    s.ThumbnailRatio.Enabled = false;
  }
  s.GlassWidth.Enabled = false;
  s.GlassHeight.Enabled = false;
  if (showGlass && ShowGlass) ShowGlass();
  // The window starts one border width above and left of the origin, so its border lies off screen
  // and the image area covers the desktop.
  const int border = static_cast<int>(Trunc(s.BorderWidth.Value()));
  window_.MoveTo({-border, -border});
}

void GlassOptions::CycleThumbnailRatio() {
  static constexpr std::string_view kRatios[] = {"12", "3", "4", "6", "8", "10"};
  Label& link = settings_.ThumbnailRatio;
  ++link.Tag;
  // Starting from tag 0, the presses give 3, 4, 6, 8, 10 and then 12 at tag 6, which wraps the tag
  // to 0.
  if (link.Tag >= 1 && link.Tag <= 6) link.Caption = kRatios[link.Tag % 6];
  if (link.Tag == 6) link.Tag = 0;
  // Running the mode again resizes the thumbnail with the new caption.
  ApplyFullscreenMode();
}

void GlassOptions::ShowThumbnail() {
  window_.SetThumbnailVisible(true);
  // The hint timer runs only while the thumbnail shows.
  timerHint_.Start();
}

void GlassOptions::HideThumbnail() {
  window_.SetThumbnailVisible(false);
  timerHint_.Stop();
}

}  // namespace vellora
