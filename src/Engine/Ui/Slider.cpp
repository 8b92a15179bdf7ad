/*
 * Pointer presses, drags and calls from code all end in SetValueWithoutNotify, which clamps the
 * value and places the anchors of the bar and handle. SetValue adds the notification, and only
 * when the stored value differs afterwards.
 */
#include "Engine/Ui/Slider.h"

#include <cmath>

#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(Slider);

void Slider::SetValue(float value) {
  const float former = value_;
  SetValueWithoutNotify(value);
  if (value_ != former) changed_.OnNext(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounding comes before clamping, so a fractional bound can still be reached: with whole numbers
  // and a maximum of 2.5, 2.7 rounds to 3 and is stored as 2.5.
  value_ = std::isnan(value) ? *min_ : Clamp(wholeNumbers_ ? std::nearbyint(value) : value, min_, max_);
  const float share = NormalizedValue();
  if (const Vector2 end{share, 1}; bar_->AnchorMax() != end) bar_->SetAnchors({0, 0}, end);
  if (const Vector2 place{share, 0.5F}; handle_ && handle_->AnchorMax() != place) handle_->SetAnchors(place, place);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  const bool wasPressed = IsPressed();
  Control::OnPointerUp(event);
  if (wasPressed) released_.OnNext();
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!Responds()) return;
  const SceneObject& track = *(handle_ ? *handle_ : *bar_).Parent();
  const Rect rect = track.LocalRect();
  SetValue(Lerp(*min_, max_, InverseLerp(rect.x, rect.Max().x, ScreenToLocal(track, event.position).x)));
}

}  // namespace Vorlan::Engine
