#include "win32/MenuPictures.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

#include "win32/DibPixelStorage.h"

namespace vellora::win32 {
namespace {

constexpr int kSize = 16;
// Drawn four times as large and averaged down, so that curves and slants come out smooth.
constexpr int kScale = 4;
constexpr int kCanvas = kSize * kScale;

struct Colour {
  std::uint8_t R, G, B;
};

constexpr Colour kInk{0x26, 0x32, 0x38};
constexpr Colour kBlue{0x1E, 0x6F, 0xC8};
constexpr Colour kLens{0xCF, 0xE8, 0xFF};
constexpr Colour kGreen{0x2E, 0x9D, 0x4F};
constexpr Colour kRed{0xD0, 0x33, 0x33};
constexpr Colour kWhite{0xFF, 0xFF, 0xFF};
constexpr Colour kPaper{0xF4, 0xF1, 0xE6};

auto InTriangle(double ax, double ay, double bx, double by, double cx, double cy) {
  return [=](double x, double y) {
    const double u = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    const double v = (cx - bx) * (y - by) - (cy - by) * (x - bx);
    const double w = (ax - cx) * (y - cy) - (ay - cy) * (x - cx);
    return (u >= 0 && v >= 0 && w >= 0) || (u <= 0 && v <= 0 && w <= 0);
  };
}

// A canvas of coverage and colour at four times the picture's size, in picture units.
class Canvas {
 public:
  void Disc(double cx, double cy, double r, Colour c) {
    Fill(c, [=](double x, double y) { return Sq(x - cx) + Sq(y - cy) <= r * r; });
  }
  void Ring(double cx, double cy, double r, double width, Colour c) {
    Fill(c, [=](double x, double y) {
      const double d = std::sqrt(Sq(x - cx) + Sq(y - cy));
      return d <= r + width / 2 && d >= r - width / 2;
    });
  }
  void Box(double left, double top, double right, double bottom, Colour c) {
    Fill(c, [=](double x, double y) { return x >= left && x <= right && y >= top && y <= bottom; });
  }
  // A thick line with round ends.
  void Stroke(double x0, double y0, double x1, double y1, double width, Colour c) {
    Fill(c, [=](double x, double y) {
      const double dx = x1 - x0, dy = y1 - y0;
      double t = ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy);
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      return Sq(x - x0 - t * dx) + Sq(y - y0 - t * dy) <= Sq(width / 2);
    });
  }
  void Triangle(double ax, double ay, double bx, double by, double cx, double cy, Colour c) {
    Fill(c, InTriangle(ax, ay, bx, by, cx, cy));
  }
  // Makes the triangle background again.
  void CutTriangle(double ax, double ay, double bx, double by, double cx, double cy) {
    Fill(std::nullopt, InTriangle(ax, ay, bx, by, cx, cy));
  }

  // Opaque BGRA words, averaged down to the picture's size and laid over the background: menus
  // do not blend a picture's alpha everywhere, and a picture that is transparent would show
  // black there.
  void Reduce(Colour background, std::uint32_t* out) const {
    constexpr unsigned n = kScale * kScale;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        unsigned r = 0, g = 0, b = 0;
        for (int j = 0; j < kScale; ++j) {
          for (int i = 0; i < kScale; ++i) {
            const Sample& s = samples_[y * kScale + j][x * kScale + i];
            const Colour c = s.Set ? s.C : background;
            r += c.R;
            g += c.G;
            b += c.B;
          }
        }
        out[y * kSize + x] = 0xFFu << 24 | (r / n) << 16 | (g / n) << 8 | b / n;
      }
    }
  }

 private:
  struct Sample {
    bool Set = false;
    Colour C{};
  };
  static double Sq(double v) { return v * v; }
  // Paints the samples inside in the colour, or makes them background without one.
  template <typename Inside>
  void Fill(std::optional<Colour> c, Inside inside) {
    for (int y = 0; y < kCanvas; ++y) {
      for (int x = 0; x < kCanvas; ++x) {
        if (inside((x + 0.5) / kScale, (y + 0.5) / kScale)) {
          samples_[y][x] = {c.has_value(), c.value_or(Colour{})};
        }
      }
    }
  }
  Sample samples_[kCanvas][kCanvas];
};

void MagnifyingGlass(Canvas& c) {
  c.Stroke(10.2, 10.2, 14.2, 14.2, 2.6, kInk);
  c.Disc(6.5, 6.5, 5.2, kInk);
  c.Disc(6.5, 6.5, 3.8, kLens);
}

void Draw(MenuPicture picture, Canvas& c) {
  switch (picture) {
    case MenuPicture::Options:
      for (const double y : {3.5, 8.0, 12.5}) c.Stroke(2, y, 14, y, 1.4, kInk);
      c.Disc(5, 3.5, 2.0, kBlue);
      c.Disc(11, 8.0, 2.0, kBlue);
      c.Disc(7, 12.5, 2.0, kBlue);
      break;
    case MenuPicture::ToggleGlass:
      MagnifyingGlass(c);
      break;
    case MenuPicture::Zoom:
      MagnifyingGlass(c);
      c.Stroke(4.4, 6.5, 8.6, 6.5, 1.4, kBlue);
      c.Stroke(6.5, 4.4, 6.5, 8.6, 1.4, kBlue);
      break;
    case MenuPicture::ChangeProfile:
      c.Box(4, 1.5, 14.5, 10.5, kInk);
      c.Box(5, 2.5, 13.5, 9.5, kPaper);
      c.Box(1.5, 5.5, 12, 14.5, kInk);
      c.Box(2.5, 6.5, 11, 13.5, kPaper);
      c.Disc(5.5, 9.3, 1.5, kBlue);
      c.Stroke(3.8, 12.6, 7.2, 12.6, 1.4, kBlue);
      break;
    case MenuPicture::Next:
      c.Disc(8, 8, 7, kGreen);
      c.Triangle(6, 4, 12, 8, 6, 12, kWhite);
      break;
    case MenuPicture::Previous:
      c.Disc(8, 8, 7, kGreen);
      c.Triangle(10, 4, 4, 8, 10, 12, kWhite);
      break;
    case MenuPicture::Help:
      c.Disc(8, 8, 7.3, kBlue);
      c.Ring(8, 6.2, 2.4, 1.7, kWhite);
      c.Box(4.5, 6.2, 8, 9.5, kBlue);
      c.Stroke(8, 8.6, 8, 9.8, 1.7, kWhite);
      c.Disc(8, 12.2, 1.1, kWhite);
      break;
    case MenuPicture::About:
      c.Disc(8, 8, 7.3, kBlue);
      c.Disc(8, 4.6, 1.2, kWhite);
      c.Stroke(8, 7.4, 8, 12, 1.9, kWhite);
      break;
    case MenuPicture::Exit:
      c.Ring(8, 8.6, 5.6, 2.0, kRed);
      c.CutTriangle(8, 8.6, 3.2, 0, 12.8, 0);
      c.Stroke(8, 1.5, 8, 8, 2.0, kRed);
      break;
  }
}

HBITMAP MakePicture(MenuPicture picture) {
  auto canvas = std::make_unique<Canvas>();
  Draw(picture, *canvas);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateTopDownDib(nullptr, kSize, kSize, &bits);
  const COLORREF menu = GetSysColor(COLOR_MENU);
  const Colour background{GetRValue(menu), GetGValue(menu), GetBValue(menu)};
  if (bitmap != nullptr) canvas->Reduce(background, static_cast<std::uint32_t*>(bits));
  return bitmap;
}

}  // namespace

MenuPictures::~MenuPictures() {
  for (const HBITMAP bitmap : bitmaps_) {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
}

HBITMAP MenuPictures::Get(MenuPicture picture) {
  HBITMAP& bitmap = bitmaps_[static_cast<std::size_t>(picture)];
  if (bitmap == nullptr) bitmap = MakePicture(picture);
  return bitmap;
}

}  // namespace vellora::win32
