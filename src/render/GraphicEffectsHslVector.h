#pragma once

// The colour conversion of AdjustHsl at either vector width, a register of colours at a time:
// the conversions of HslColour.cpp and the limits of GraphicEffects.cpp with each float
// operation as the plain code does it, in the same order and with the same comparisons, the
// branches replaced by selecting between both results. Included by the file of each width after
// it defines VELLORA_WIDTH_TARGET (see VectorWidth.h).

#ifndef VELLORA_WIDTH_TARGET
#error "VELLORA_WIDTH_TARGET is the target of the width that includes this file"
#endif

#include "render/GraphicEffectsKernels.h"
#include "render/VectorWidth.h"

namespace vellora {
namespace {

// Width is a VectorWidth with Select(mask, whenSet, otherwise) for floats and for integers,
// Floor, as std::floor, and RoundHalfEven, the nearest whole numbers to values within 0..255,
// halves to even.

template <typename Width>
struct OffsetLanes {
  typename Width::Floats Hue;
  typename Width::Floats Saturation;
  typename Width::Floats Lightness;
};

template <typename Width>
VELLORA_WIDTH_TARGET OffsetLanes<Width> LanesOf(const HslOffsets& offsets) {
  return {Width::SetFloat(offsets.Hue), Width::SetFloat(offsets.Saturation),
          Width::SetFloat(offsets.Lightness)};
}

// 0..1 as LimitToUnit: max and min return their second operand unless the comparison holds,
// so a NaN and -0 pass as they do there.
template <typename Width>
VELLORA_WIDTH_TARGET typename Width::Floats LimitToUnit(typename Width::Floats v) {
  return Width::Min(Width::SetFloat(1.0f), Width::Max(Width::ZeroFloats(), v));
}

// 255 v rounded to the nearest byte, halves to even, limited to 0..255, a NaN giving 0.
template <typename Width>
VELLORA_WIDTH_TARGET typename Width::Ints ToByte(typename Width::Floats v) {
  using Floats = typename Width::Floats;
  const Floats scaled = Width::Multiply(Width::SetFloat(255.0f), v);
  const Floats raised = Width::Max(scaled, Width::ZeroFloats());
  const Floats limited = Width::Min(raised, Width::SetFloat(255.0f));
  return Width::RoundHalfEven(limited);
}

// One channel: the part of the hue circle counted by the limits passed, as in the plain code.
template <typename Width>
VELLORA_WIDTH_TARGET typename Width::Ints Channel(typename Width::Floats m1,
                                                  typename Width::Floats m2,
                                                  typename Width::Floats h) {
  using Floats = typename Width::Floats;
  h = Width::Subtract(h, Width::Floor(h));
  const Floats one = Width::SetFloat(1.0f);
  const Floats six = Width::SetFloat(6.0f);
  const Floats span = Width::Subtract(m2, m1);
  const Floats rising = Width::Add(m1, Width::Multiply(Width::Multiply(span, h), six));
  const Floats falling = Width::Add(
      m1, Width::Multiply(
              Width::Multiply(span, Width::Subtract(Width::SetFloat(2.0f / 3), h)), six));
  // The parts follow each other around the circle, so each limit passed implies those before
  // it, and a NaN passes all three: selecting in turn picks the part the plain code counts.
  Floats v = Width::Select(Width::NotLess(Width::Multiply(six, h), one), m2, rising);
  v = Width::Select(Width::NotLess(Width::Multiply(Width::SetFloat(2.0f), h), one), falling, v);
  v = Width::Select(
      Width::NotLess(Width::Multiply(Width::SetFloat(3.0f), h), Width::SetFloat(2.0f)), m1, v);
  return ToByte<Width>(v);
}

template <typename Width>
VELLORA_WIDTH_TARGET typename Width::Floats UnitChannel(typename Width::Ints colours, int shift) {
  const typename Width::Ints byte =
      Width::And(Width::ShiftRight32(colours, shift), Width::Set32(0xFF));
  return Width::Divide(Width::ToFloats(byte), Width::SetFloat(255.0f));
}

template <typename Width>
VELLORA_WIDTH_TARGET typename Width::Ints Adjust(typename Width::Ints colours,
                                                 const OffsetLanes<Width>& offsets) {
  using Floats = typename Width::Floats;
  using Ints = typename Width::Ints;
  // RgbToHsl. The largest and smallest of the correctly rounded quotients are those of the
  // largest and smallest bytes, as there.
  const Floats r = UnitChannel<Width>(colours, 16);
  const Floats g = UnitChannel<Width>(colours, 8);
  const Floats b = UnitChannel<Width>(colours, 0);
  const Floats mx = Width::Max(Width::Max(r, g), b);
  const Floats mn = Width::Min(Width::Min(r, g), b);
  const Floats sum = Width::Add(mx, mn);
  // Halving is exact either way: the product gives the quotient's bits.
  const Floats lightness = Width::Multiply(sum, Width::SetFloat(0.5f));
  const Floats gray = Width::Equal(mx, mn);
  const Floats d = Width::Subtract(mx, mn);
  const Floats two = Width::SetFloat(2.0f);
  const Floats denominator =
      Width::Select(Width::Less(lightness, Width::SetFloat(0.5f)), sum,
                    Width::Subtract(Width::Subtract(two, mx), mn));
  const Floats saturation = Width::AndNot(gray, Width::Divide(d, denominator));
  const Floats redLargest = Width::Equal(r, mx);
  const Floats greenLargest = Width::AndNot(redLargest, Width::Equal(g, mx));
  const Floats difference =
      Width::Select(redLargest, Width::Subtract(g, b),
                    Width::Select(greenLargest, Width::Subtract(b, r), Width::Subtract(r, g)));
  const Floats sector = Width::Select(redLargest, Width::ZeroFloats(),
                                      Width::Select(greenLargest, two, Width::SetFloat(4.0f)));
  Floats hue = Width::Divide(Width::Add(sector, Width::Divide(difference, d)),
                             Width::SetFloat(6.0f));
  const Floats one = Width::SetFloat(1.0f);
  hue = Width::Select(Width::Less(hue, Width::ZeroFloats()), Width::Add(hue, one), hue);
  hue = Width::AndNot(gray, hue);

  // The offsets.
  const Floats h = Width::Add(hue, offsets.Hue);
  const Floats s = LimitToUnit<Width>(Width::Add(saturation, offsets.Saturation));
  const Floats l = LimitToUnit<Width>(Width::Add(lightness, offsets.Lightness));

  // HslToRgb.
  const Floats m2 = Width::Select(Width::LessOrEqual(l, Width::SetFloat(0.5f)),
                                  Width::Multiply(l, Width::Add(one, s)),
                                  Width::Subtract(Width::Add(l, s), Width::Multiply(l, s)));
  const Floats m1 = Width::Subtract(Width::Multiply(two, l), m2);
  const Floats third = Width::SetFloat(1.0f / 3);
  const Ints noSaturation = Width::AsInts(Width::Equal(s, Width::ZeroFloats()));
  const Ints grayByte = ToByte<Width>(l);
  const Ints red =
      Width::Select(noSaturation, grayByte, Channel<Width>(m1, m2, Width::Add(h, third)));
  const Ints green = Width::Select(noSaturation, grayByte, Channel<Width>(m1, m2, h));
  const Ints blue =
      Width::Select(noSaturation, grayByte, Channel<Width>(m1, m2, Width::Subtract(h, third)));
  return Width::Or(
      Width::Or(Width::Set32(static_cast<int>(0xFF000000u)), Width::ShiftLeft32(red, 16)),
      Width::Or(Width::ShiftLeft32(green, 8), blue));
}

}  // namespace
}  // namespace vellora
