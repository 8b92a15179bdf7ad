#pragma once

#include "Engine/Ui/Button.h"

namespace Vorlan::Engine {

/// A value between two bounds, shown by stretching the object "bar" and moving the object "handle" across their parents,
/// from the left. With `gauge="true"` it only shows, and the pointer ignores it.
class Slider final : public Control, public IDragHandler {
 public:
  [[nodiscard]] float Value() const { return value_; }
  /// Clamps the value to the bounds; one that is no number counts as the lower bound.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  [[nodiscard]] float MinValue() const { return min_; }
  [[nodiscard]] float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  /// From 0 at the lower bound to 1 at the upper.
  [[nodiscard]] float NormalizedValue() const { return InverseLerp(min_, max_, value_); }

  /// The object that shows the value, for a caller that recolours it.
  [[nodiscard]] SceneObject& Bar() const { return *bar_; }

  /// Each change, by the player or by `SetValue`.
  [[nodiscard]] Stream<float> OnValueChanged() const { return changed_; }
  /// The player has let go.
  [[nodiscard]] Stream<> OnReleased() const { return released_; }

 private:
  void Awake() override { SetValueWithoutNotify(value_); }
  [[nodiscard]] bool TakesPointer() const override { return !gauge_; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  [[nodiscard]] bool WantsDrag(const PointerEvent&) const override { return Responds(); }
  void OnDrag(const PointerEvent& event) override;

  Field<float> value_{this, "value"};
  Field<float> min_{this, "min"};
  Field<float> max_{this, "max", 1};
  Field<bool> wholeNumbers_{this, "wholeNumbers"};
  Field<bool> gauge_{this, "gauge"};
  Ref<SceneObject> bar_{this, "bar"};
  OptionalRef<SceneObject> handle_{this, "handle"};
  Subject<float> changed_;
  Subject<> released_;
};

}  // namespace Vorlan::Engine
