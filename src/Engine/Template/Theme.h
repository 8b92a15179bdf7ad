#pragma once

#include <string_view>

#include "Core/Math.h"

namespace Vorlan::Engine {

struct Element;

/// The named colours, styles and other entries of all files in assets/Theme, read on first use.
namespace Theme {

/// The entry `<kind name="name">`, or null.
[[nodiscard]] const Element* Find(std::string_view kind, std::string_view name);

/// An unknown name is an error.
[[nodiscard]] Color GetColor(std::string_view name);

}  // namespace Theme
}  // namespace Vorlan::Engine
