#include "win32/CheckMarkIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "win32/DibPixelStorage.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

struct Spot {
  double X;
  double Y;
};

// The stroke's three corners, as fractions of the square's side.
constexpr std::array<Spot, 3> kStroke{{{0.17, 0.53}, {0.41, 0.76}, {0.85, 0.27}}};
// Half the stroke's width and the edge's width, as fractions of the side.
constexpr double kHalfWidth = 0.095;
constexpr double kEdgeWidth = 0.05;
// Samples per pixel along each axis.
constexpr int kSamples = 4;

struct Colour {
  double R;
  double G;
  double B;
};

constexpr Colour kFill{46, 170, 66};
constexpr Colour kEdge{0, 100, 20};

double DistanceToSegment(Spot p, Spot a, Spot b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double along =
      std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.X - (a.X + along * dx), p.Y - (a.Y + along * dy));
}

double DistanceToStroke(Spot p) {
  return std::min(DistanceToSegment(p, kStroke[0], kStroke[1]),
                  DistanceToSegment(p, kStroke[1], kStroke[2]));
}

std::uint32_t Channel(double value) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

std::vector<std::uint32_t> CheckMarkPixels(int size) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) *
                                    static_cast<std::size_t>(size));
  const double side = size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int filled = 0;
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Spot sample{(x + (sx + 0.5) / kSamples) / side, (y + (sy + 0.5) / kSamples) / side};
          const double distance = DistanceToStroke(sample);
          if (distance <= kHalfWidth) ++filled;
          if (distance <= kHalfWidth + kEdgeWidth) ++covered;
        }
      }
      constexpr double kWhole = kSamples * kSamples;
      const double fill = filled / kWhole;
      const double edge = (covered - filled) / kWhole;
      pixels[static_cast<std::size_t>(y * size + x)] =
          Channel(255 * (fill + edge)) << 24 | Channel(kFill.R * fill + kEdge.R * edge) << 16 |
          Channel(kFill.G * fill + kEdge.G * edge) << 8 | Channel(kFill.B * fill + kEdge.B * edge);
    }
  }
  return pixels;
}

CheckMarkIcon::CheckMarkIcon(int size, int gap) {
  const std::vector<std::uint32_t> mark = CheckMarkPixels(size);
  const int width = size + gap;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * size), 0);
  for (int y = 0; y < size; ++y) {
    std::copy_n(mark.begin() + y * size, size, pixels.begin() + y * width);
  }

  void* bits = nullptr;
  const HBITMAP colour = CreateTopDownDib(nullptr, width, size, &bits);
  if (colour == nullptr) ThrowLastError("CreateDIBSection");
  std::memcpy(bits, pixels.data(), pixels.size() * sizeof(pixels[0]));

  // Where the system draws without the alpha channel, the mask keeps the clear parts clear: a
  // set bit lets the background through. Rows of a monochrome bitmap are padded to 16 bits.
  const int rowBytes = (width + 15) / 16 * 2;
  std::vector<BYTE> maskBits(static_cast<std::size_t>(rowBytes * size), 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[static_cast<std::size_t>(y * width + x)] >> 24 < 128) {
        maskBits[static_cast<std::size_t>(y * rowBytes + x / 8)] |=
            static_cast<BYTE>(0x80 >> (x % 8));
      }
    }
  }
  const HBITMAP mask = CreateBitmap(width, size, 1, 1, maskBits.data());
  if (mask == nullptr) {
    DeleteObject(colour);
    ThrowLastError("CreateBitmap");
  }
  ICONINFO parts{TRUE, 0, 0, mask, colour};
  icon_ = CreateIconIndirect(&parts);
  const DWORD error = GetLastError();
  DeleteObject(mask);
  DeleteObject(colour);
  if (icon_ == nullptr) {
    SetLastError(error);
    ThrowLastError("CreateIconIndirect");
  }
}

CheckMarkIcon::~CheckMarkIcon() { DestroyIcon(icon_); }

}  // namespace vellora::win32
