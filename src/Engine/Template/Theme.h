#pragma once

#include <string_view>

#include "Core/Math.h"

namespace Vorlan::Engine {

class Component;
struct Element;

/// The named colours, styles and other entries of all files in assets/Theme, read on first use.
namespace Theme {

/// The entry `<kind name="name">`, or null.
[[nodiscard]] const Element* Find(std::string_view kind, std::string_view name);

/// The style "<kind>.<name>", or else "<name>", passing over `except`. Having neither is an error.
[[nodiscard]] const Element& GetStyle(std::string_view kind, std::string_view name, const Element* except = nullptr);

/// Sets those fields of a live component that a style, or one that it builds on, has an attribute for.
void ApplyStyle(std::string_view name, Component& component);

/// An unknown name is an error.
[[nodiscard]] Color GetColor(std::string_view name);

}  // namespace Theme
}  // namespace Vorlan::Engine
