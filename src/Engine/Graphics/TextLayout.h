#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Enum.h"
#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Engine {

/// The typeface of every text that the game sets, its labels and its web pages alike.
inline constexpr const char* FontFamily = "M PLUS 2";

VORLAN_ENUM(TextAlign, Left, Center, Right);
VORLAN_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// What decides the shape and place of a text's glyphs. Lengths are in the units the text is drawn in.
struct TextStyle {
  float size = 24;
  int weight = 500;         ///< 400 regular to 900 black.
  float lineHeight = 1.3f;  ///< A multiple of the largest font size on the line.
  float letterSpacing = 0;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;
  float minSize = 0;  ///< Above 0, the text shrinks as far as this size to fit its box.
  bool rich = true;   ///< Whether `<color>`, `<size>`, `<b>`, `<i>` and `<sprite>` are tags.

  bool operator==(const TextStyle&) const = default;
};

/// The colours of a text; changing them needs no new layout.
struct TextInk {
  Color color{1, 1, 1, 1};  ///< Of what no `<color>` tag covers.
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  Color shadow{0, 0, 0, 0};
  Vector2 shadowOffset{0, -2};
  int visibleCharacters = std::numeric_limits<int>::max();  ///< For text that is typed out.

  bool operator==(const TextInk&) const = default;
};

/// The room that a text has for wrapping and shrinking.
struct TextBox {
  static constexpr float Unbounded = std::numeric_limits<float>::infinity();
  float width = Unbounded;
  float height = Unbounded;

  bool operator==(const TextBox&) const = default;
};

class Glyph;

/// A text broken into lines and glyphs. Immutable, independent of the screen's scale, and made without a window.
class TextLayout {
 public:
  /// A glyph or an inline sprite. Positions are from the top left of the text's block, y up.
  struct Piece {
    std::shared_ptr<const Glyph> glyph;
    SpritePtr sprite;
    Vector2 position;  ///< A glyph's pen position on the baseline; a sprite's bottom left.
    Vector2 spriteSize;
    std::optional<Color> color;
    int character = 0;
  };

  /// Recent layouts are remembered, so measuring the same text again is cheap. `<sprite name="x">` shows the asset
  /// "Sprites/Text/x", and nothing if there is none.
  static std::shared_ptr<const TextLayout> Create(std::string_view text, const TextStyle& style, TextBox box = {});

  /// The size of the block: the longest line by all lines' heights.
  [[nodiscard]] Vector2 Size() const { return size_; }
  [[nodiscard]] int LineCount() const { return lineCount_; }
  /// The number of characters, tags not counted.
  [[nodiscard]] int Length() const { return static_cast<int>(carets_.size()) - 1; }
  /// Whether the text is larger than its box even after shrinking.
  [[nodiscard]] bool Overflows() const { return overflows_; }
  [[nodiscard]] const std::vector<Piece>& Pieces() const { return pieces_; }
  /// The characters that no installed font can draw, each shown as a box with its code.
  [[nodiscard]] int MissingGlyphs() const { return missingGlyphs_; }

  /// Where the block's top left lies when the text is aligned in `rect`.
  [[nodiscard]] Vector2 Origin(const Rect& rect) const;
  /// The zero-width caret before a character (or after the last), when the text is aligned in `rect`.
  [[nodiscard]] Rect Caret(int character, const Rect& rect) const;
  /// The caret position nearest to `point`, when the text is aligned in `rect`.
  [[nodiscard]] int CharacterAt(Vector2 point, const Rect& rect) const;

 private:
  friend class Typesetter;

  /// Whether it is larger than `box`, its lines' leading above the first and below the last not counted.
  [[nodiscard]] bool Exceeds(TextBox box) const;

  TextStyle style_;
  Vector2 size_;
  float outerLeading_ = 0;
  int lineCount_ = 0;
  bool overflows_ = false;
  int missingGlyphs_ = 0;
  std::vector<Piece> pieces_;
  std::vector<Rect> carets_;
};

/// Where a text may break between lines, for a layout that breaks them itself, such as a web page's: the byte offsets, in
/// order and never 0, before which a line may start. They follow the rules of a wrapped TextLayout: Pango's breaks for
/// Japanese, katakana words and Japanese words that spaces set apart of up to `longestWord` letters kept whole, and the
/// text's last letters held together so that it cannot end in a stray line of one or two. Text that is not UTF-8 has none.
std::vector<std::size_t> LineBreakChances(std::string_view text, int longestWord);

}  // namespace Vorlan::Engine
