// The colour filters and the tone table against their formulas: the lightness inversion and the
// two-colour scheme on tables of colours at every vector level, the colour-vision tables against
// the sRGB curve and the matrices in doubles, and their pixels against the formula within the
// rounding of the integer steps; the tone table at the ends of its ranges and on halves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "render/ColourFilters.h"
#include "render/ColourVision.h"
#include "render/GraphicEffects.h"
#include "render/ToneTable.h"

namespace vellora {
namespace {

// Packs the channels as 0x00RRGGBB with the alpha byte left zero, so 51, 102, 153 gives 0x336699.
// ExpectColours puts an alpha into the top byte.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return r << 16 | g << 8 | b;
}

// A colour before and after a filter, both without alpha.
struct ColourCase {
  std::uint32_t in;
  std::uint32_t out;
};

// The colours laid out in a row long enough for every vector width and its tail, each with
// another alpha, filtered, and each compared with its expected colour and its own alpha.
template <typename Filter>
void ExpectColours(const std::vector<ColourCase>& cases, Filter filter) {
  // The row holds each case three times.
  const int width = static_cast<int>(cases.size()) * 3;
  Bitmap32 bitmap(width, 1);
  for (int x = 0; x < width; ++x) {
    // The alpha x * 37 % 256 differs from pixel to pixel; x = 7 gives 259 % 256 = 3.
    bitmap.At(x, 0) = static_cast<std::uint32_t>(x * 37 % 256) << 24 | cases[x % cases.size()].in;
  }
  // One call filters the whole row, so the vector steps and the leftover pixels at the end all
  // meet the cases.
  filter(PixelRows(bitmap));
  for (int x = 0; x < width; ++x) {
    const ColourCase& c = cases[x % cases.size()];
    // The expected pixel keeps the alpha the pixel went in with, so a filter that changes alpha
    // fails here.
    const std::uint32_t expected = static_cast<std::uint32_t>(x * 37 % 256) << 24 | c.out;
    EXPECT_EQ(bitmap.At(x, 0), expected) << std::hex << "from " << c.in << " at " << std::dec << x;
  }
}

// In every case but black and white, each channel moves by (255 − max − min) / 2. For 51, 102, 153
// that is (255 − 204) / 2 = 51, giving 102, 153, 204. Pure hues, whose max and min sum to 255, do
// not move. Black and white swap.
TEST(ColourFiltersTest, InvertingTheLightnessKeepsHueAndSaturation) {
  const std::vector<ColourCase> cases = {
      {Rgb(51, 102, 153), Rgb(102, 153, 204)}, {Rgb(0, 0, 0), Rgb(255, 255, 255)},
      {Rgb(255, 255, 255), Rgb(0, 0, 0)},      {Rgb(100, 100, 100), Rgb(155, 155, 155)},
      {Rgb(255, 0, 0), Rgb(255, 0, 0)},        {Rgb(0, 255, 0), Rgb(0, 255, 0)},
      {Rgb(0, 0, 255), Rgb(0, 0, 255)},        {Rgb(255, 255, 0), Rgb(255, 255, 0)},
      {Rgb(200, 30, 90), Rgb(225, 55, 115)},   {Rgb(10, 240, 20), Rgb(15, 245, 25)},
      {Rgb(1, 2, 254), Rgb(1, 2, 254)},
  };
  // Levels above what the processor supports are skipped, so the same test passes on any machine.
  for (const SimdLevel level : kSimdLevels) {
    if (level > SupportedSimdLevel()) continue;
    SCOPED_TRACE(SimdLevelName(level));
    ExpectColours(cases, [level](PixelRows rows) { InvertLightness(rows, level); });
  }
}

// By the expected colours, a pixel's luma L mixes the two colours: the text colour weighted by 255
// − L and the background by L. Black ink therefore takes the text colour and white paper the
// background. The default colours give yellow on black: red, with luma 76, becomes 179, 179, 0.
TEST(ColourFiltersTest, TwoColoursGiveInkTheTextColourAndPaperTheBackground) {
  // Luma 76 for red, 150 for green, 29 for blue, 128 for the middle gray.
  const std::vector<ColourCase> yellowOnBlack = {
      {Rgb(0, 0, 0), Rgb(255, 255, 0)},       {Rgb(255, 255, 255), Rgb(0, 0, 0)},
      {Rgb(128, 128, 128), Rgb(127, 127, 0)}, {Rgb(255, 0, 0), Rgb(179, 179, 0)},
      {Rgb(0, 255, 0), Rgb(105, 105, 0)},     {Rgb(0, 0, 255), Rgb(226, 226, 0)},
  };
  for (const SimdLevel level : kSimdLevels) {
    if (level > SupportedSimdLevel()) continue;
    SCOPED_TRACE(SimdLevelName(level));
    ExpectColours(yellowOnBlack, [level](PixelRows rows) { ApplyTwoColours(rows, {}, level); });
  }
  // The luma of 51, 102, 153 is about 92.6, rounded to 93. White weighted by 93 gives red and
  // green 93, and blue text plus blue background give 255.
  const std::vector<ColourCase> blueOnWhite = {
      {Rgb(0, 0, 0), Rgb(0, 0, 255)},
      {Rgb(255, 255, 255), Rgb(255, 255, 255)},
      {Rgb(128, 128, 128), Rgb(128, 128, 255)},
      {Rgb(51, 102, 153), Rgb(93, 93, 255)},
  };
  // This goes through ApplyColourFilter, with the text colour first and the background second, and
  // with no level argument.
  ExpectColours(blueOnWhite, [](PixelRows rows) {
    ApplyColourFilter(rows, ColourFilter::TwoColour, {Rgb(0, 0, 255), Rgb(255, 255, 255)});
  });
}

// With no filter, both colours and alpha come back unchanged.
TEST(ColourFiltersTest, NoFilterLeavesThePicture) {
  const std::vector<ColourCase> cases = {{Rgb(51, 102, 153), Rgb(51, 102, 153)},
                                         {Rgb(255, 0, 0), Rgb(255, 0, 0)}};
  ExpectColours(cases, [](PixelRows rows) { ApplyColourFilter(rows, ColourFilter::None, {}); });
}

// The formula in doubles.

double Decoded(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// The sRGB encoding curve, the inverse of Decoded: linear below 0.0031308 and a 1/2.4 power above
// it.
double Encoded(double linear) {
  return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row weights the linear red, green and blue of the input to give one output channel. Every
// row sums to 1 within a millionth, so gray, black and white keep their level.
const Matrix kMatrices[] = {
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
};
// FilteredInDoubles picks a row of kMatrices by the vision's integer value. The test of the
// weights and the one of the filters pair the two arrays the same way.
const ColourVision kVisions[] = {ColourVision::Protan, ColourVision::Deutan, ColourVision::Tritan};

// Multiplies the matrix by the linear colour taken as a column.
std::array<double, 3> SimulatedInDoubles(const std::array<double, 3>& linear, const Matrix& m) {
  std::array<double, 3> simulated{};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      simulated[row] += m[row][column] * linear[column];
    }
  }
  return simulated;
}

// Decodes each byte, simulates the reader's view, and for a correction adds the lost difference e
// = linear − simulated back into the original colour. Protan and deutan put 0.7 of red's
// difference into green and blue, besides their own. Tritan puts 0.7 of blue's difference into red
// and green. The result is clamped to 0–1, encoded and rounded to bytes.
std::array<int, 3> FilteredInDoubles(std::uint32_t rgb, ColourVision vision, bool correct) {
  std::array<double, 3> linear;
  // Channel i is taken at shift 16, 8 or 0, which is red, green and blue.
  for (std::size_t i = 0; i < 3; ++i) linear[i] = Decoded((rgb >> (16 - 8 * i) & 0xFF) / 255.0);
  const std::array<double, 3> simulated =
      SimulatedInDoubles(linear, kMatrices[static_cast<int>(vision)]);
  std::array<double, 3> out = simulated;
  if (correct) {
    std::array<double, 3> e;
    for (std::size_t i = 0; i < 3; ++i) e[i] = linear[i] - simulated[i];
    out = linear;
    if (vision == ColourVision::Tritan) {
      out[0] += e[0] + 0.7 * e[2];
      out[1] += e[1] + 0.7 * e[2];
    } else {
      out[1] += e[1] + 0.7 * e[0];
      out[2] += e[2] + 0.7 * e[0];
    }
  }
  std::array<int, 3> bytes;
  for (std::size_t i = 0; i < 3; ++i) {
    bytes[i] = static_cast<int>(std::lround(255 * Encoded(std::clamp(out[i], 0.0, 1.0))));
  }
  return bytes;
}

// LinearOfByte holds linear light as 16-bit values. ByteOfLinear has 4096 entries, one for each
// 12-bit step. The weights are the matrices in 4096ths, so 0.152286 becomes round(623.76) = 624.
TEST(ColourVisionTest, TheTablesAreTheCurveAndTheMatrices) {
  const LinearOfByteTable& linear = LinearOfByte();
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(linear[static_cast<std::size_t>(byte)], std::lround(65535 * Decoded(byte / 255.0)))
        << byte;
  }
  EXPECT_EQ(linear[0], 0);
  EXPECT_EQ(linear[255], 65535);
  const ByteOfLinearTable& encode = ByteOfLinear();
  for (int step = 0; step < 4096; ++step) {
    EXPECT_EQ(encode[static_cast<std::size_t>(step)], std::lround(255 * Encoded(step / 4095.0)))
        << step;
  }
  for (const ColourVision vision : kVisions) {
    const VisionWeights weights = SimulationWeights(vision);
    for (std::size_t row = 0; row < 3; ++row) {
      for (std::size_t column = 0; column < 3; ++column) {
        EXPECT_EQ(weights[row][column],
                  std::lround(4096 * kMatrices[static_cast<int>(vision)][row][column]));
      }
    }
  }
}

// Decoding, bringing to 12 bits and encoding gives every byte back, so that what the matrices
// leave alone comes out as it went in.
TEST(ColourVisionTest, EveryByteSurvivesTheRoundTrip) {
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    // Adding 32767 before dividing by 65535 rounds to the nearest step: 65535 maps to 4095 and 0
    // to 0.
    const std::uint32_t step = (LinearOfByte()[byte] * 4095u + 32767u) / 65535u;
    EXPECT_EQ(ByteOfLinear()[step], byte);
  }
}

// Eleven levels per channel give 1331 colours, including both ends and their neighbours.
std::vector<std::uint32_t> SampleColours() {
  std::vector<std::uint32_t> colours;
  const std::uint32_t levels[] = {0, 1, 17, 51, 100, 128, 153, 204, 240, 254, 255};
  for (const std::uint32_t r : levels) {
    for (const std::uint32_t g : levels) {
      for (const std::uint32_t b : levels) colours.push_back(Rgb(r, g, b));
    }
  }
  return colours;
}

// The integer steps round the linear light to 16 and 12 bits and the weights to 4096ths: a
// byte may differ from the formula in doubles by one, never more.
TEST(ColourVisionTest, PixelsFollowTheFormulaWithinTheRounding) {
  // Both the simulation and the correction are checked for each vision.
  for (const ColourVision vision : kVisions) {
    for (const bool correct : {false, true}) {
      for (const std::uint32_t rgb : SampleColours()) {
        const std::uint32_t actual =
            correct ? CorrectColour(rgb, vision) : SimulateColour(rgb, vision);
        const std::array<int, 3> expected = FilteredInDoubles(rgb, vision, correct);
        for (std::size_t i = 0; i < 3; ++i) {
          const int channel = static_cast<int>(actual >> (16 - 8 * i) & 0xFF);
          EXPECT_LE(std::abs(channel - expected[i]), 1)
              << std::hex << rgb << " vision " << static_cast<int>(vision) << " corrected "
              << correct << " channel " << i;
        }
      }
    }
  }
}

TEST(ColourVisionTest, BlackAndWhiteStayAndTheFiltersWorkOnPixels) {
  const ColourFilter filters[] = {ColourFilter::Protan,         ColourFilter::Deutan,
                                  ColourFilter::Tritan,         ColourFilter::SimulateProtan,
                                  ColourFilter::SimulateDeutan, ColourFilter::SimulateTritan};
  for (const ColourFilter filter : filters) {
    SCOPED_TRACE(static_cast<int>(filter));
    // The index arithmetic takes the correcting and the simulating filters each as three
    // consecutive values, in the order of kVisions.
    const bool simulate = filter >= ColourFilter::SimulateProtan;
    const ColourVision vision =
        kVisions[static_cast<int>(filter) -
                 static_cast<int>(simulate ? ColourFilter::SimulateProtan : ColourFilter::Protan)];
    std::vector<ColourCase> cases = {{Rgb(0, 0, 0), Rgb(0, 0, 0)},
                                     {Rgb(255, 255, 255), Rgb(255, 255, 255)}};
    for (const std::uint32_t rgb :
         {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(51, 102, 153), Rgb(230, 120, 20)}) {
      // The expected colours come from the per-pixel functions, so this checks that the filter
      // applies them to every pixel and keeps alpha.
      cases.push_back({rgb, simulate ? SimulateColour(rgb, vision) : CorrectColour(rgb, vision)});
    }
    ExpectColours(cases, [filter](PixelRows rows) { ApplyColourFilter(rows, filter, {}); });
  }
}

TEST(ColourVisionTest, ReadersTellRedFromGreenLessAndTheCorrectionMovesTheDifference) {
  // A protan reader sees pure red dark and yellowish; the correction moves red's lost
  // difference into blue, which the reader still sees.
  const std::uint32_t red = Rgb(255, 0, 0);
  const std::uint32_t seen = SimulateColour(red, ColourVision::Protan);
  EXPECT_LT(seen >> 16 & 0xFF, 255u);
  EXPECT_GT(seen >> 8 & 0xFF, 0u);
  const std::uint32_t corrected = CorrectColour(red, ColourVision::Protan);
  EXPECT_EQ(corrected >> 16 & 0xFF, 255u) << "red stays";
  EXPECT_GT(corrected & 0xFF, 0u) << "the difference goes to blue";
}

// By the expected bytes, a positive brightness b moves v toward 255 by b% of the gap, and a
// negative one scales v to (100 + b)%, with halves rounded to even. At 50, 0 gives 127.5, then
// 128. At −50, 255 gives 127.5, then 128. At 25, 1 gives 64.5, then 64.
TEST(ToneTableTest, TheEndsOfBrightnessAndContrastAndHalvesToEven) {
  const struct {
    int brightness;
    int contrast;
    std::array<int, 8> out;  // of 0, 1, 64, 127, 128, 200, 254, 255
  } cases[] = {
      {-100, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {100, 0, {255, 255, 255, 255, 255, 255, 255, 255}},
      {0, -100, {128, 128, 128, 128, 128, 128, 128, 128}},  // 127.5 to even
      {0, 99, {0, 0, 0, 64, 191, 255, 255, 255}},
      {50, 0, {128, 128, 160, 191, 192, 228, 254, 255}},  // 127.5, 191.5, 227.5, 254.5
      {-50, 0, {0, 0, 32, 64, 64, 100, 127, 128}},        // 0.5 to 0, 127.5 to 128
      {25, 0, {64, 64, 112, 159, 160, 214, 254, 255}},
      {-99, 0, {0, 0, 1, 1, 1, 2, 3, 3}},
      {30, 40, {27, 29, 115, 202, 203, 255, 255, 255}},
      {-20, -50, {75, 75, 96, 117, 117, 141, 159, 159}},
      {-250, 300, {0, 0, 0, 0, 0, 0, 0, 0}},  // clamped to -100 and 99
  };
  // These bytes are the ones the out column lists, in the same order.
  const int bytes[] = {0, 1, 64, 127, 128, 200, 254, 255};
  for (const auto& c : cases) {
    const ToneTable table = MakeToneTable(c.brightness, c.contrast);
    for (std::size_t i = 0; i < std::size(bytes); ++i) {
      EXPECT_EQ(table[static_cast<std::size_t>(bytes[i])], c.out[i])
          << c.brightness << "/" << c.contrast << " of " << bytes[i];
    }
  }
  // Exact halves, which a brightness worked in doubles would miss: 1.5 and 2.5 of 150 and 250.
  const ToneTable dim = MakeToneTable(-99, 0);
  EXPECT_EQ(dim[150], 2);
  EXPECT_EQ(dim[250], 2);
  // With no brightness or contrast change, every byte maps to itself.
  const ToneTable identity = MakeToneTable(0, 0);
  for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(identity[static_cast<std::size_t>(byte)], byte);
}

// Brightness 50 maps 0, 64 and 255 to 128, 160 and 255, as the table test above expects. Alpha is
// checked through ExpectColours.
TEST(ToneTableTest, EachColourByteIsLookedUpAndAlphaStays) {
  const std::vector<ColourCase> cases = {{Rgb(0, 64, 255), Rgb(128, 160, 255)},
                                         {Rgb(127, 200, 1), Rgb(191, 228, 128)}};
  const ToneTable table = MakeToneTable(50, 0);
  for (const SimdLevel level : kSimdLevels) {
    if (level > SupportedSimdLevel()) continue;
    SCOPED_TRACE(SimdLevelName(level));
    ExpectColours(cases, [&table, level](PixelRows rows) { ApplyToneTable(rows, table, level); });
  }
}

// Every brightness and contrast finds an arithmetic form, so that the vector code never falls
// back to the lookup, and gives the table's bytes at every level: each byte in each channel,
// beside every alpha.
TEST(ToneTableTest, EverySettingsArithmeticGivesItsTableAtEveryLevel) {
  // The first 256 pixels give red every byte. Multiplying by the odd 7 and XOR with 0x5A also give
  // green and blue every byte. The alpha 255 − byte puts a different alpha beside each. The last
  // seven pixels repeat the start.
  Bitmap32 original(263, 1);
  for (int x = 0; x < original.Width(); ++x) {
    const auto byte = static_cast<std::uint32_t>(x % 256);
    original.At(x, 0) = (255 - byte) << 24 | byte << 16 | (byte * 7 % 256) << 8 | (byte ^ 0x5A);
  }
  Bitmap32 actual(original.Width(), 1);
  // ASSERT stops at the first wrong setting, so one fault does not flood the log over the
  // thousands of settings.
  for (int brightness = kToneBrightnessMin; brightness <= kToneBrightnessMax; ++brightness) {
    for (int contrast = kToneContrastMin; contrast <= kToneContrastMax; ++contrast) {
      const ToneTable table = MakeToneTable(brightness, contrast);
      ASSERT_NE(table.Arithmetic, ToneArithmetic::Lookup) << brightness << "/" << contrast;
      for (const SimdLevel level : kSimdLevels) {
        if (level > SupportedSimdLevel()) continue;
        // The table is applied in place, so each level starts again from the original row.
        std::ranges::copy(original.Pixels(), actual.Pixels().begin());
        ApplyToneTable(actual, table, level);
        for (int x = 0; x < original.Width(); ++x) {
          const std::uint32_t in = original.At(x, 0);
          // Each colour channel is looked up in the table on its own, and alpha is kept as it was.
          const std::uint32_t expected =
              (in & 0xFF000000u) | std::uint32_t{table[in >> 16 & 0xFF]} << 16 |
              std::uint32_t{table[in >> 8 & 0xFF]} << 8 | table[in & 0xFF];
          ASSERT_EQ(actual.At(x, 0), expected) << std::hex << in << std::dec << " at " << brightness
                                               << "/" << contrast << ", " << SimdLevelName(level);
        }
      }
    }
  }
}

// A table whose entries no form gives keeps the lookup at every level.
TEST(ToneTableTest, ATableWithoutAFormIsLookedUp) {
  // The identity table with entry 7 changed to 200 and marked Lookup. Red and blue of 7 become
  // 200, green 8 stays, and the second colour has no 7 and stays as it is.
  ToneTable table = MakeToneTable(0, 0);
  table.Bytes[7] = 200;
  table.Arithmetic = ToneArithmetic::Lookup;
  for (const SimdLevel level : kSimdLevels) {
    if (level > SupportedSimdLevel()) continue;
    SCOPED_TRACE(SimdLevelName(level));
    ExpectColours({{Rgb(7, 8, 7), Rgb(200, 8, 200)}, {Rgb(6, 255, 0), Rgb(6, 255, 0)}},
                  [&table, level](PixelRows rows) { ApplyToneTable(rows, table, level); });
  }
}

}  // namespace
}  // namespace vellora
