#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Math.h"

namespace Vorlan::Engine {

/// A text without its tags, and what the tags said about each stretch of it.
///
/// The tags are `<color=#RRGGBB[AA]>` (or a plain colour name), `<size=N>` (or `N%`, `+N`, `-N`), `<b>`, `<i>` and
/// `<sprite name="...">`. Each kind nests on its own, so crossed tags work; a stray closing tag is dropped, and anything else in
/// angle brackets is text.
struct RichText {
  static constexpr float MinSize = 1;
  static constexpr float MaxSize = 512;

  struct Run {
    std::size_t begin = 0;  ///< Byte offsets into `plain`.
    std::size_t end = 0;
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    std::string sprite;  ///< When set, the run is one U+FFFC that stands for this sprite.
  };

  std::string plain;
  std::vector<Run> runs;

  static RichText Parse(std::string_view text, float baseSize);
  /// Takes tags as text.
  static RichText Plain(std::string_view text, float size);
  /// The text as a reader sees it: without tags and inline sprites.
  static std::string Strip(std::string_view text);
};

}  // namespace Vorlan::Engine
