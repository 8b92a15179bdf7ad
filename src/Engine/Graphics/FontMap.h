#pragma once

#include <span>
#include <string_view>

#include "Engine/Graphics/Cairo.h"

using PangoFontMap = struct _PangoFontMap;

namespace Vorlan::Engine {

/// What draws the characters that `FontFamily` lacks, such as the brackets 【】.
inline constexpr const char* FallbackFontFamily = "VL Gothic";

/// The fonts that the game sets its text in, for the calling thread, as each of Pango's font maps serves one: the files of
/// `FontFamily` and `FallbackFontFamily` alone, under the system's font rules. Choosing the fonts of a size not used before
/// then sorts those few files rather than every font installed, which the layout would wait for. Where either family is not
/// installed, the system's own fonts.
PangoFontMap* GameFontMap();

/// A font map of the fonts of `families` alone, found through the system's font configuration and kept under its rules; where
/// one of them is not installed, the system's whole font map, and a warning.
GObjectPtr<PangoFontMap> FontMapOf(std::span<const std::string_view> families);

}  // namespace Vorlan::Engine
