/*
 * Measures and draws a text through `TextLayout`. The preferred sizes are typeset afresh, apart
 * from the object's present rectangle, while `Typeset` fits the text into that rectangle and keeps
 * the result for drawing and for questions about lines and carets. A new text or font size marks
 * the layout dirty, since either can change the room asked for.
 */
#include "Engine/Ui/Label.h"

#include <cmath>

namespace Vorlan::Engine {

VORLAN_COMPONENT(Label);

namespace {

/// Keeps the rounding errors of the layout from wrapping or shrinking a text that fits exactly.
constexpr float Slack = 0.05F;

}  // namespace

void Label::SetText(std::string text) {
  if (*text_ == text) return;
  text_ = std::move(text);
  Object().MarkLayoutDirty();
}

void Label::SetFontSize(float size) {
  fontSize_ = size;
  Object().MarkLayoutDirty();
}

TextStyle Label::Style() const {
  // A minimum above the font size is lowered to it: 30 with a font size of 22 counts as 22.
  return {.size = fontSize_,
          .weight = weight_,
          .lineHeight = lineHeight_,
          .letterSpacing = letterSpacing_,
          .align = align_,
          .verticalAlign = verticalAlign_,
          .wrap = wrap_,
          .minSize = std::min(*minFontSize_, *fontSize_),
          .rich = rich_};
}

float Label::PreferredWidth() const { return std::ceil(TextLayout::Create(Text(), Style())->Size().x); }

float Label::PreferredHeight(float width) const {
  const TextBox box{.width = wrap_ ? width + Slack : TextBox::Unbounded};
  const auto layout = TextLayout::Create(Text(), Style(), box);
  // With `maxLines` 2, five lines that are 130 high together ask for 130 * 2 / 5 = 52.
  const int lines = layout->LineCount();
  // The lines of one size are of one height.
  if (maxLines_ > 0 && lines > maxLines_)
    return std::ceil(layout->Size().y * static_cast<float>(*maxLines_) / static_cast<float>(lines));
  return std::ceil(layout->Size().y);
}

const TextLayout& Label::Typeset() const {
  const Vector2 size = Object().Size();
  const TextBox box{size.x + Slack, size.y + Slack};
  const TextStyle style = Style();
  // Comparing every input here means that no setter or resize has to clear the cache. A returned
  // reference holds only until a later call replaces the layout.
  if (!cache_.layout || cache_.box != box || cache_.style != style || cache_.text != Text()) {
    cache_ = {Text(), style, box, TextLayout::Create(Text(), style, box)};
  }
  return *cache_.layout;
}

void Label::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
  if (Text().empty() || list.IsClippedAway(rect, paint.transform)) return;
  // The colour goes in opaque because `PaintColor` already carries the alpha; using it here too
  // would count it twice.
  const TextInk ink{.color = GetColor().WithAlpha(1),
                    .outline = outline_,
                    .outlineWidth = outline_->a > 0 ? *outlineWidth_ : 0,
                    .shadow = shadow_,
                    .shadowOffset = shadowOffset_,
                    .visibleCharacters = visibleCharacters_};
  list.DrawText(Typeset(), ink, rect, paint);
}

}  // namespace Vorlan::Engine
