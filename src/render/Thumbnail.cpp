/*
 * Copies the desktop into Picture inside a green margin and draws a red frame over the glass's
 * source. It then reduces Picture with a draft resampler into reduced_ and shows that. Refresh
 * checks the cursor on each tick and calls MouseEnter only on the tick it first comes inside.
 * mouseInside_ is read again after the move, so a thumbnail that stepped away is not moved again.
 */
#include "render/Thumbnail.h"

#include <algorithm>

#include "platform/CursorPosition.h"

namespace vellora {
namespace {

constexpr int kMargin = 16;
constexpr std::uint32_t kGreen = 0x00008000;
constexpr std::uint32_t kRed = 0x00FF0000;
// The frame's pen is 16 pixels wide, centred on an outline 24 pixels inside the source as the
// picture places it.
constexpr int kFrameInset = 24;
constexpr int kHalfPen = 8;

void FillRect(Bitmap32& bitmap, Rect r, std::uint32_t colour) {
  r.Left = std::max(r.Left, 0);
  r.Top = std::max(r.Top, 0);
  r.Right = std::min(r.Right, bitmap.Width());
  r.Bottom = std::min(r.Bottom, bitmap.Height());
  for (int y = r.Top; y < r.Bottom; ++y) {
    // std::max keeps a rectangle whose Right lies left of its Left from filling backwards; the
    // clamped Top and Bottom skip rows outside the bitmap.
    std::fill(bitmap.Row(y) + r.Left, bitmap.Row(y) + std::max(r.Left, r.Right), colour);
  }
}

// A frame whose pen straddles the outline from (left, top) to (right, bottom).
void DrawFrame(Bitmap32& bitmap, const Rect& outline) {
  // For example, an outline from 24 to 776 gives outer 16..784 and inner 32..768; the four bands
  // overlap at the corners.
  const Rect outer{outline.Left - kHalfPen, outline.Top - kHalfPen, outline.Right + kHalfPen,
                   outline.Bottom + kHalfPen};
  const Rect inner{outline.Left + kHalfPen, outline.Top + kHalfPen, outline.Right - kHalfPen,
                   outline.Bottom - kHalfPen};
  FillRect(bitmap, {outer.Left, outer.Top, outer.Right, inner.Top}, kRed);
  FillRect(bitmap, {outer.Left, inner.Bottom, outer.Right, outer.Bottom}, kRed);
  FillRect(bitmap, {outer.Left, outer.Top, inner.Left, outer.Bottom}, kRed);
  FillRect(bitmap, {inner.Right, outer.Top, outer.Right, outer.Bottom}, kRed);
}

}  // namespace

Thumbnail::Thumbnail(const Settings& settings, const GlassState& state, GlassWindow& window,
                     Desktop& desktop)
    : Picture(desktop.DrawablePixels()),
      settings_(settings),
      state_(state),
      window_(window),
      desktop_(desktop),
      draft_(MakeResampler(ResamplerFor(Quality::Draft))),
      reduced_(desktop.DrawablePixels()) {}

void Thumbnail::Refresh() {
  if (MouseInside() && !mouseInside_) MouseEnter();
  // Where the thumbnail is after the step aside: the mouse is in it only once it comes there.
  mouseInside_ = MouseInside();
  DrawThumbnail();
}

bool Thumbnail::MouseInside() const {
  const Rect window = window_.Bounds();
  // The thumbnail's bounds lie inside the window's border, so the truncated border width moves
  // them onto the screen.
  const int border = static_cast<int>(Trunc(settings_.BorderWidth.Value()));
  const Rect view = window_.ThumbnailBounds();
  const Rect onScreen = Rect::FromSize(window.Left + border + view.Left,
                                       window.Top + border + view.Top, view.Width(), view.Height());
  return onScreen.Contains(ReadCursorPos(desktop_));
}

void Thumbnail::DrawThumbnail() {
  const int width = state_.DesktopBounds.Width();
  const int height = state_.DesktopBounds.Height();
  // Only a change of desktop size resizes Picture and paints it green; the copy writes only inside
  // the 16-pixel margin, so the green stays there.
  if (Picture.Width() != width || Picture.Height() != height) {
    Picture.SetSize(width, height);
    std::fill(Picture.Pixels().begin(), Picture.Pixels().end(), kGreen);
  }
  desktop_.CopyScreen({0, 0}, Picture, {kMargin, kMargin, width - kMargin, height - kMargin});
  const Rect& source = state_.SourceRect;
  DrawFrame(Picture, {source.Left + kFrameInset, source.Top + kFrameInset,
                      source.Right - kFrameInset, source.Bottom - kFrameInset});
  const Rect view = window_.ThumbnailBounds();
  reduced_.SetSize(view.Width(), view.Height());
  // Nothing is stretched or shown while either bitmap has no pixels.
  if (reduced_.Empty() || Picture.Empty()) return;
  draft_->Stretch(Picture, reduced_);
  window_.ShowThumbnailImage(reduced_);
}

void Thumbnail::MouseEnter() {
  Rect bounds = window_.ThumbnailBounds();
  // For example, at left 16 a 320-wide thumbnail on a 1920-wide desktop moves to 1584; from
  // anywhere right of 16 it goes back to 16, keeping its top.
  const int left =
      bounds.Left <= kMargin ? state_.DesktopBounds.Width() - bounds.Width() - kMargin : kMargin;
  window_.PlaceThumbnail(Rect::FromSize(left, bounds.Top, bounds.Width(), bounds.Height()));
}

}  // namespace vellora
