#pragma once

#include <deque>

#include "Engine/Animation/Curve.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {

/// A ribbon along the way that its object has lately come. `widths`, in art pixels, and `colors` run from the head to the tail.
///
///     <TrailRenderer time="0.6" widths="14; 0" colors="#fff; cyan; cyan/0" blend="additive"/>
class TrailRenderer final : public Renderer {
 public:
  /// The seconds that a stretch takes to fade. Changing it changes the pace from now on, so that a huge one holds the trail
  /// still.
  [[nodiscard]] float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  /// Forgets the way so far, as before a jump. Switching the object off does the same.
  void Clear() { marks_.clear(); }
  [[nodiscard]] int PointCount() const { return static_cast<int>(marks_.size()); }

 private:
  struct Mark {
    Vector2 position;  ///< In the world.
    float age = 0;     ///< From 0 to 1.
  };

  void OnDisable() override;
  void LateUpdate() override;
  void Render(DrawList& list, const Paint& paint) override;

  Field<float> time_{this, "time", 0.5f};
  Field<SpritePtr> sprite_{this, "sprite"};
  Field<Curve<float>> widths_{this, "widths", {{{0, 12}, {1, 0}}}};
  Field<Curve<Color>> colors_{this, "colors", {{{0, Color::White()}, {1, Color::White().WithAlpha(0)}}}};
  std::deque<Mark> marks_;  ///< The newest first.
};

}  // namespace Vorlan::Engine
