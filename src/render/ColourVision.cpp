/*
 * Holds the plain reference code for simulating and correcting colour vision, the tables it shares
 * with the vector code, and the choice of kernel. The matrices become integer weights at compile
 * time. The sRGB tables are built on first use, and the vector tables are derived from them. The
 * plain kernels convert each distinct colour once through a cache. The vector kernels, chosen by
 * SIMD level, hand the pixels they leave over to the level below, which ends here.
 */
#include "render/ColourVision.h"

#include <algorithm>
#include <cmath>

#include "render/ColourVisionKernels.h"
#include "render/HslColourCache.h"

namespace vellora {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr Matrix kProtan = {{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan = {{{0.367322, 0.860646, -0.227968},
                             {0.280085, 0.672501, 0.047413},
                             {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan = {{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

// Rounds halves away from zero, so a scaled weight of 839.6 becomes 840 and one of -839.6 becomes
// -840.
constexpr std::int32_t RoundedWeight(double weight) {
  const double scaled = weight * 4096;
  return static_cast<std::int32_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

constexpr VisionWeights WeightsOf(const Matrix& matrix) {
  VisionWeights weights{};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      weights[row][column] = RoundedWeight(matrix[row][column]);
    }
  }
  return weights;
}

// Indexed by the ColourVision value, so this order must match the enum's order: Protan, Deutan,
// Tritan.
constexpr VisionWeights kWeights[] = {WeightsOf(kProtan), WeightsOf(kDeutan), WeightsOf(kTritan)};

const VisionWeights& WeightsFor(ColourVision vision) { return kWeights[static_cast<int>(vision)]; }

using Linear = std::array<std::int32_t, 3>;

Linear Decode(std::uint32_t rgb) {
  const LinearOfByteTable& linear = LinearOfByte();
  // Alpha in the top byte is never looked at.
  return {linear[rgb >> 16 & 0xFF], linear[rgb >> 8 & 0xFF], linear[rgb & 0xFF]};
}

// Sums of at most 65535 * 4096 * 1.31 in magnitude, well within 32 bits.
Linear Simulated(const Linear& original, const VisionWeights& weights) {
  Linear simulated;
  for (std::size_t row = 0; row < 3; ++row) {
    const std::int32_t sum = weights[row][0] * original[0] + weights[row][1] * original[1] +
                             weights[row][2] * original[2];
    // Adding 2048 before the shift makes the division by 4096 round halves up. For example, a sum
    // of 6144 (1.5 × 4096) gives 8192 >> 12 = 2.
    simulated[row] = (sum + 2048) >> 12;
  }
  return simulated;
}

std::uint32_t EncodeChannel(std::int32_t linear) {
  const std::uint32_t clamped = static_cast<std::uint32_t>(std::clamp(linear, 0, kLinearMax));
  // The product of at most 65535 × 4095 fits in unsigned 32 bits. For example, L = 32768 gives
  // (134184960 + 32767) / 65535 = step 2048.
  return ByteOfLinear()[(clamped * (kEncodeSteps - 1) + kLinearMax / 2) / kLinearMax];
}

std::uint32_t Encode(const Linear& linear) {
  return EncodeChannel(linear[0]) << 16 | EncodeChannel(linear[1]) << 8 | EncodeChannel(linear[2]);
}

// L + E + 0.7 E', rounded to the nearest with halves up; a negative result is clamped later,
// so the division's rounding towards zero there does not matter.
std::int32_t WithTenths(std::int32_t original, std::int32_t error, std::int32_t other) {
  const std::int32_t tenths = 10 * (original + error) + 7 * other;
  // For example, with original 1000, error 100 and other 5, the tenths are 11035, which gives
  // 11040 / 10 = 1104 (1103.5 rounded up).
  return tenths < 0 ? 0 : (tenths + 5) / 10;
}

template <typename Convert>
void ConvertEachColour(std::uint32_t* pixels, std::size_t count, Convert convert) {
  // The cache lives for one call only, so a colour repeated within the band is converted once and
  // nothing carries over between calls.
  HslColourCache cache;
  for (std::size_t i = 0; i < count; ++i) {
    // The converted colour's top byte is 0, so OR-ing it with the kept alpha cannot disturb the
    // alpha.
    pixels[i] = (pixels[i] & 0xFF000000u) | cache.Find(pixels[i] & 0xFFFFFFu, convert);
  }
}

void SimulatePlain(std::uint32_t* pixels, std::size_t count, ColourVision vision) {
  ConvertEachColour(pixels, count,
                    [vision](std::uint32_t rgb) { return SimulateColour(rgb, vision); });
}

void CorrectPlain(std::uint32_t* pixels, std::size_t count, ColourVision vision) {
  ConvertEachColour(pixels, count,
                    [vision](std::uint32_t rgb) { return CorrectColour(rgb, vision); });
}

const VisionKernels& KernelsFor(SimdLevel level) {
#ifdef VELLORA_X86
  // The widest level is checked first. Any other level, and every level on non-x86 builds, uses
  // the plain kernels; the cast only marks level as used.
  if (level == SimdLevel::Avx2) return kVisionKernelsAvx2;
  if (level == SimdLevel::Sse2) return kVisionKernelsSse2;
#endif
  static_cast<void>(level);
  return kVisionKernelsPlain;
}

}  // namespace

// These are also the level below SSE2, so they finish whatever the vector kernels leave over.
const VisionKernels kVisionKernelsPlain = {SimulatePlain, CorrectPlain};

const LinearOfByteTable& LinearOfByte() {
  // A function-local static, so the table is built once, on the first call, and its initialisation
  // is thread-safe.
  static const LinearOfByteTable table = [] {
    LinearOfByteTable bytes;
    for (int byte = 0; byte < 256; ++byte) {
      const double v = byte / 255.0;
      // The sRGB decoding curve. Byte 0 maps to 0 and byte 255 maps to 65535.
      const double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      bytes[static_cast<std::size_t>(byte)] =
          static_cast<std::uint16_t>(std::lround(linear * kLinearMax));
    }
    return bytes;
  }();
  return table;
}

const ByteOfLinearTable& ByteOfLinear() {
  static const ByteOfLinearTable table = [] {
    ByteOfLinearTable steps;
    for (int step = 0; step < kEncodeSteps; ++step) {
      const double linear = static_cast<double>(step) / (kEncodeSteps - 1);
      const double v =
          linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
      steps[static_cast<std::size_t>(step)] =
          static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    }
    return steps;
  }();
  return table;
}

const VisionVectorTables& VectorTables() {
  static const VisionVectorTables tables = [] {
    VisionVectorTables words;
    for (std::size_t byte = 0; byte < 256; ++byte) {
      // The centred value lies in -32768..32767, so it fits a signed 16-bit half.
      const std::int32_t centred = LinearOfByte()[byte] - 32768;
      words.LowLinear[byte] = centred & 0xFFFF;
      // The shift goes through unsigned, so negative values move into the high half without signed
      // overflow.
      words.HighLinear[byte] = static_cast<std::int32_t>(static_cast<std::uint32_t>(centred) << 16);
    }
    for (std::size_t step = 0; step < kEncodeSteps; ++step) {
      words.ByteOfStep[step] = ByteOfLinear()[step];
    }
    return words;
  }();
  return tables;
}

// Lets the vector code build its multiply-add constants from the same weights as the plain code.
VisionWeights SimulationWeights(ColourVision vision) { return WeightsFor(vision); }

std::uint32_t SimulateColour(std::uint32_t rgb, ColourVision vision) {
  return Encode(Simulated(Decode(rgb), WeightsFor(vision)));
}

std::uint32_t CorrectColour(std::uint32_t rgb, ColourVision vision) {
  const Linear original = Decode(rgb);
  const Linear simulated = Simulated(original, WeightsFor(vision));
  Linear error;
  for (std::size_t i = 0; i < 3; ++i) error[i] = original[i] - simulated[i];
  // Starting from the original keeps the uncorrected channel unchanged, and that channel then
  // encodes back to its own byte.
  Linear corrected = original;
  // For tritan, blue's error goes to red and green. For the other deficiencies, red's error goes
  // to green and blue.
  if (vision == ColourVision::Tritan) {
    corrected[0] = WithTenths(original[0], error[0], error[2]);
    corrected[1] = WithTenths(original[1], error[1], error[2]);
  } else {
    corrected[1] = WithTenths(original[1], error[1], error[0]);
    corrected[2] = WithTenths(original[2], error[2], error[0]);
  }
  return Encode(corrected);
}

void SimulateColourVision(PixelRows rows, ColourVision vision, SimdLevel level) {
  // All the rows' pixels go to the kernel as one contiguous run.
  KernelsFor(level).Simulate(rows.Pixels().data(), rows.Pixels().size(), vision);
}

void CorrectColourVision(PixelRows rows, ColourVision vision, SimdLevel level) {
  KernelsFor(level).Correct(rows.Pixels().data(), rows.Pixels().size(), vision);
}

}  // namespace vellora
