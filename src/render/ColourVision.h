#pragma once

// What a reader with a colour-vision deficiency sees, and the colours that give them back what
// they miss, in exact integers. The simulation applies the severity-1 matrices of Machado,
// Oliveira and Fernandes (2009) in linear light; the correction adds what the simulation loses
// (E = original - simulated) to the channels the reader still tells apart.
//
// The integer steps, which are the formula:
//   1. Each byte is decoded by the piecewise sRGB curve to linear light in 0..65535 (a table of
//      256, rounded to the nearest).
//   2. A simulated channel is sum(w * L) / 4096 with the matrix weights times 4096, rounded to
//      the nearest integer, and the sum rounded to the nearest with halves up.
//   3. The correction, for protan and deutan: green + E_G + 0.7 E_R and blue + E_B + 0.7 E_R;
//      for tritan: red + E_R + 0.7 E_B and green + E_G + 0.7 E_B; the other channel stays.
//      The tenths are added as (10 (L + E) + 7 E') / 10, rounded to the nearest with halves up.
//   4. Each channel is clamped to 0..65535 and brought to 12 bits, L * 4095 / 65535 rounded to
//      the nearest (no value lies halfway), and encoded by the table of 4096, which holds the
//      sRGB byte of each 12-bit step, rounded to the nearest.

#include <array>
#include <cstdint>

#include "render/Bitmap32.h"
#include "render/SimdLevel.h"

namespace vellora {

enum class ColourVision { Protan, Deutan, Tritan };

inline constexpr int kLinearMax = 65535;
inline constexpr int kEncodeSteps = 4096;

using LinearOfByteTable = std::array<std::uint16_t, 256>;
using ByteOfLinearTable = std::array<std::uint8_t, kEncodeSteps>;
// Rows of the weights for red, green and blue, each out of 4096.
using VisionWeights = std::array<std::array<std::int32_t, 3>, 3>;

// The decoding table: round(65535 * linear(byte / 255)).
const LinearOfByteTable& LinearOfByte();
// The encoding table: round(255 * sRGB(step / 4095)).
const ByteOfLinearTable& ByteOfLinear();
VisionWeights SimulationWeights(ColourVision vision);

// One colour 0x00RRGGBB as the reader sees it, or corrected for them; the result's top byte
// is 0.
std::uint32_t SimulateColour(std::uint32_t rgb, ColourVision vision);
std::uint32_t CorrectColour(std::uint32_t rgb, ColourVision vision);

// Every pixel simulated or corrected, with the vector instructions of the level, which give the
// same bytes as the plain code; alpha stays.
void SimulateColourVision(PixelRows rows, ColourVision vision,
                          SimdLevel level = SupportedSimdLevel());
void CorrectColourVision(PixelRows rows, ColourVision vision,
                         SimdLevel level = SupportedSimdLevel());

}  // namespace vellora
