#pragma once

#include <limits>
#include <memory>
#include <string>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Engine {

/// Shows a text, with the tags of `RichText`. Without a size of its own it asks the layout for the text's; in too little
/// room it wraps if it may, and shrinks as far as `minFontSize`. With `maxLines` it asks for no more than that many lines'
/// height, and a longer text shrinks into them.
class Label final : public Graphic, public ILayoutContent {
 public:
  /// With its tags.
  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(std::string text);
  [[nodiscard]] float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  void SetAlign(TextAlign align) { align_ = align; }
  void SetOutline(Color color) { outline_ = color; }
  /// Hides the characters after the first `count`, for text that is typed out.
  void SetVisibleCharacters(int count) { visibleCharacters_ = count; }

  [[nodiscard]] float PreferredWidth() const override;
  [[nodiscard]] float PreferredHeight(float width) const override;
  /// The text as it is set in the object's present rectangle.
  [[nodiscard]] const TextLayout& Typeset() const;
  [[nodiscard]] int LineCount() const { return Typeset().LineCount(); }
  /// Whether it is larger than its rectangle even after shrinking.
  [[nodiscard]] bool Overflows() const { return Typeset().Overflows(); }

 private:
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
  [[nodiscard]] Color PaintColor() const override { return Color::White().WithAlpha(Alpha()); }
  [[nodiscard]] TextStyle Style() const;

  Field<std::string> text_{this, "text"};
  Field<float> fontSize_{this, "fontSize", 22};
  Field<float> minFontSize_{this, "minFontSize"};
  Field<int> weight_{this, "weight", 500};
  Field<float> lineHeight_{this, "lineHeight", 1.3F};
  Field<float> letterSpacing_{this, "letterSpacing"};
  Field<TextAlign> align_{this, "align", TextAlign::Left};
  Field<TextVerticalAlign> verticalAlign_{this, "verticalAlign", TextVerticalAlign::Middle};
  Field<bool> wrap_{this, "wrap"};
  Field<int> maxLines_{this, "maxLines"};
  Field<bool> rich_{this, "rich", true};
  Field<Color> outline_{this, "outline", Color::Clear()};
  Field<float> outlineWidth_{this, "outlineWidth", 2};
  Field<Color> shadow_{this, "shadow", Color::Clear()};
  Field<Vector2> shadowOffset_{this, "shadowOffset", {0, -2}};
  Carried<int> visibleCharacters_{this, std::numeric_limits<int>::max()};

  /// The last typesetting, and what it was made from.
  struct Cache {
    std::string text;
    TextStyle style;
    TextBox box;
    std::shared_ptr<const TextLayout> layout;
  };
  mutable Cache cache_;
};

}  // namespace Vorlan::Engine
