/*
 * Builds tweens that change one property of a scene object or component. Most go through `To`,
 * which pairs a getter, called once when the tween begins, with a setter called for each value.
 * `Shake` makes its own pair, since it adds offsets to a resting place instead of heading for a
 * target value.
 */
#include "Engine/Animation/Tweens.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine::Tweens {
namespace {

/// The loop of the stage that shows `object`; a tween of a template's object is an error.
const FrameLoop& LoopOf(const SceneObject& object) {
  const Stage* stage = object.GetStage();
  // Checked before the tween is made, since without a stage there is no loop to run it.
  if (!stage) Fail("{} is in no scene, and cannot be tweened.", object.Name());
  return stage->Loop();
}

const FrameLoop& LoopOf(const Component& component) { return LoopOf(component.Object()); }

template <class Target, class Value, class Get, class Set>
Tween To(Lifetime& lifetime, Target& target, Get get, Set set, Value to, float seconds) {
  // Shared by both callbacks: the first fills it once the delay is over, and the second computes
  // each value from it.
  const auto from = std::make_shared<Value>();
  // The callbacks refer to `target`, so its lifetime is passed as the owner and the tween dies
  // with it. At 1 the setter gets `to` itself, free of rounding; before that, the unclamped form
  // lets an ease overshoot.
  return Tween::Progress(
      LoopOf(target), lifetime, seconds, [=, &target] { *from = std::invoke(get, target); },
      [=, &target](float t) { std::invoke(set, target, t == 1 ? to : LerpUnclamped(*from, to, t)); }, &target.GetLifetime());
}

}  // namespace

Tween Fade(Lifetime& lifetime, CanvasGroup& group, float alpha, float seconds) {
  return To(lifetime, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Lifetime& lifetime, Graphic& graphic, float alpha, float seconds) {
  return To(lifetime, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(Lifetime& lifetime, Renderer& renderer, float alpha, float seconds) {
  return To(lifetime, renderer, &Renderer::Alpha, &Renderer::SetAlpha, alpha, seconds);
}

Tween FillAmount(Lifetime& lifetime, Graphic& graphic, float amount, float seconds) {
  return To(lifetime, graphic, &Graphic::FillAmount, &Graphic::SetFillAmount, amount, seconds);
}

Tween Scale(Lifetime& lifetime, SceneObject& object, float scale, float seconds) {
  const auto set = [](SceneObject& target, Vector3 value) { target.SetLocalScale(value); };
  return To(lifetime, object, &SceneObject::LocalScale, set, Vector3{scale, scale, scale}, seconds);
}

Tween ScaleY(Lifetime& lifetime, SceneObject& object, float scale, float seconds) {
  const auto get = [](const SceneObject& target) { return target.LocalScale().y; };
  // x and z are read anew for each value, so changes made to them meanwhile are kept, whereas
  // `Scale` writes all three.
  const auto set = [](SceneObject& target, float y) { target.SetLocalScale({target.LocalScale().x, y, target.LocalScale().z}); };
  return To(lifetime, object, get, set, scale, seconds);
}

Tween AnchoredX(Lifetime& lifetime, SceneObject& object, float x, float seconds) {
  const auto get = [](const SceneObject& target) { return target.AnchoredPosition().x; };
  return To(lifetime, object, get, &SceneObject::SetAnchoredX, x, seconds);
}

Tween AnchoredY(Lifetime& lifetime, SceneObject& object, float y, float seconds) {
  const auto get = [](const SceneObject& target) { return target.AnchoredPosition().y; };
  return To(lifetime, object, get, &SceneObject::SetAnchoredY, y, seconds);
}

Tween AnchoredPosition(Lifetime& lifetime, SceneObject& object, Vector2 position, float seconds) {
  return To(lifetime, object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, position, seconds);
}

Tween Shake(Lifetime& lifetime, SceneObject& object, const Shaking& shaking) {
  const auto rest = std::make_shared<Vector2>();
  const auto begin = [rest, &object] { *rest = object.AnchoredPosition(); };
  // The offsets are rolled once, when the tween is made, and added to the resting place, not to
  // the present one, so they do not pile up from frame to frame. Linear ease passes `t` on as
  // plain time, where the default would bend it.
  const auto apply = [rest, &object, offsets = shaking.Roll()](float t) { object.SetAnchoredPosition(*rest + offsets.At(t)); };
  return Tween::Progress(LoopOf(object), lifetime, shaking.duration, begin, apply, &object.GetLifetime()).SetEase(Ease::Linear);
}

}  // namespace Vorlan::Engine::Tweens
