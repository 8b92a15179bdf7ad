#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {

/// Shows a sprite with its pivot on the object. A sprite with a border is nine-sliced when `drawSize` resizes it. One marked
/// `transient`, shown for a passing moment such as an aim, lets its pixels go as soon as it is switched off.
///
///     <SpriteRenderer sprite="Battle/Gauge" drawSize="0.66 0.08" color="#3fd18a" order="5"/>
class SpriteRenderer final : public Renderer {
 public:
  [[nodiscard]] const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  /// In world units, before the object's scale; the sprite's own size until it is set.
  [[nodiscard]] Vector2 Size() const;
  void SetSize(Vector2 size) { size_ = size; }
  /// The upright rectangle that it covers in the world.
  [[nodiscard]] Rect Bounds() const { return PixelsToWorld().Bounds(Frame()); }

 private:
  [[nodiscard]] Rect Frame() const;
  void Render(DrawList& list, const Paint& paint) override;
  void OnDisable() override;

  Field<SpritePtr> sprite_{this, "sprite"};
  Field<std::optional<Vector2>> size_{this, "drawSize"};
  Field<bool> transient_{this, "transient"};
};

/// Shows rich text in the world, aligned on the object. Sizes are in art pixels.
///
///     <TextRenderer text="1,284" fontSize="36" weight="900" color="amber" outlineWidth="4" order="9"/>
class TextRenderer final : public Renderer {
 public:
  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  [[nodiscard]] float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  void SetOutline(const Color& color, float width);
  /// The upright rectangle that it covers in the world.
  [[nodiscard]] Rect Bounds() const;

 private:
  [[nodiscard]] std::shared_ptr<const TextLayout> Typeset() const;
  void Render(DrawList& list, const Paint& paint) override;

  Field<std::string> text_{this, "text"};
  Field<float> fontSize_{this, "fontSize", 28};
  Field<int> weight_{this, "weight", 800};
  Field<TextAlign> align_{this, "align", TextAlign::Center};
  Field<Color> outline_{this, "outline", Color::Black()};
  Field<float> outlineWidth_{this, "outlineWidth"};
};

/// Shows a line through points that are given in the object's units.
///
///     <LineRenderer points="0 0, 2 0, 3 1" lineWidth="4" color="cyan"/>
class LineRenderer final : public Renderer {
 public:
  [[nodiscard]] const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }

 private:
  void Render(DrawList& list, const Paint& paint) override;

  Field<std::vector<Vector2>> points_{this, "points"};
  Field<float> width_{this, "lineWidth", 4};
};

}  // namespace Vorlan::Engine
