#pragma once

// The colours a colour list offers by name: the sixteen standard colours and four more.

#include <array>
#include <string_view>

#include "i18n/Translation.h"
#include "settings/ValueCodecs.h"

namespace vellora {

struct ColourChoice {
  std::string_view Name;
  Colour Value;
};

inline constexpr std::array<ColourChoice, 20> kColourChoices = {{
    {English("Black"), 0x000000},       {English("Maroon"), 0x000080},
    {English("Green"), 0x008000},       {English("Olive"), 0x008080},
    {English("Navy"), 0x800000},        {English("Purple"), 0x800080},
    {English("Teal"), 0x808000},        {English("Gray"), 0x808080},
    {English("Silver"), 0xC0C0C0},      {English("Red"), 0x0000FF},
    {English("Lime"), 0x00FF00},        {English("Yellow"), 0x00FFFF},
    {English("Blue"), 0xFF0000},        {English("Fuchsia"), 0xFF00FF},
    {English("Aqua"), 0xFFFF00},        {English("White"), 0xFFFFFF},
    {English("Money Green"), 0xC0DCC0}, {English("Sky Blue"), 0xF0CAA6},
    {English("Cream"), 0xF0FBFF},       {English("Medium Gray"), 0xA4A0A0},
}};

// The first entry of a colour list, which opens the colour dialog.
inline constexpr std::string_view kCustomColourEntry = English("Custom...");

}  // namespace vellora
