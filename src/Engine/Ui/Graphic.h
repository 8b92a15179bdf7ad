#pragma once

#include <optional>
#include <string_view>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

/// A component that draws into its object's rectangle on a canvas, behind the object's children.
class Graphic : public Component {
 public:
  [[nodiscard]] Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  [[nodiscard]] float Alpha() const { return color_->a; }
  void SetAlpha(float alpha) { color_->a = alpha; }
  /// A second factor beside the colour, for effects that must not disturb it.
  [[nodiscard]] Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  /// How much of a picture or panel shows, from 0 to 1, growing as `fillMethod` says.
  [[nodiscard]] float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  /// Whether the pointer hits it, and so misses what lies behind.
  [[nodiscard]] bool IsRaycastTarget() const { return raycast_; }
  void SetRaycastTarget(bool isTarget) { raycast_ = isTarget; }

  /// Sets the fields that a style of the theme names, such as a panel's "selected".
  void SetStyle(std::string_view name);

  /// `inherited` leads from the object's space to the screen, and holds its ancestors' opacity and tint.
  void Render(DrawList& list, const Rect& rect, const Paint& inherited);
  /// Whether a point of its rectangle, in the object's space, counts as a hit.
  [[nodiscard]] virtual bool IsSolidAt(Vector2) const { return true; }

 protected:
  explicit Graphic(bool isRaycastTarget = false) : raycast_(this, "raycast", isRaycastTarget) {}

  virtual void Draw(DrawList& list, const Rect& rect, const Paint& paint) = 0;
  /// The part of the colour that multiplies everything drawn.
  [[nodiscard]] virtual Color PaintColor() const { return color_; }

 private:
  Field<Color> color_{this, "color", Color::White()};
  Field<Color> tint_{this, "tint", Color::White()};
  Field<Blend> blend_{this, "blend"};
  Field<FillMethod> fillMethod_{this, "fillMethod"};
  Field<float> fillAmount_{this, "fillAmount", 1};
  Field<bool> raycast_;
};

/// A component that changes how its object and everything below it are drawn and hit.
class ISubtreeEffect {
 public:
  /// `rect` is the object's.
  virtual void Modify(Paint&, const Rect&) const {}
  /// The corner radius with which the children are cut to the object's rectangle; nothing leaves them whole.
  [[nodiscard]] virtual std::optional<float> ClipRadius() const { return std::nullopt; }
  /// Where the cut children are kept from frame to frame, for a clip that is costly to cut; without one they are cut anew.
  [[nodiscard]] virtual ClipMemo* KeptClip() const { return nullptr; }
  [[nodiscard]] virtual bool LetsPointerHit() const { return true; }
  /// Draws on top of the children.
  virtual void DrawOver(DrawList&, const Rect&, const Paint&) {}

 protected:
  ~ISubtreeEffect() = default;
};

}  // namespace Vorlan::Engine
