#pragma once

#include "Engine/Animation/Shaking.h"
#include "Engine/Animation/Tween.h"

namespace Vorlan::Engine {

class CanvasGroup;
class Graphic;
class Renderer;
class SceneObject;

/// Tweens of scene objects. Each starts from the value that it finds when it begins, and is killed with its target.
namespace Tweens {

Tween Fade(Lifetime& lifetime, CanvasGroup& group, float alpha, float seconds);
Tween Fade(Lifetime& lifetime, Graphic& graphic, float alpha, float seconds);
Tween Fade(Lifetime& lifetime, Renderer& renderer, float alpha, float seconds);
Tween FillAmount(Lifetime& lifetime, Graphic& graphic, float amount, float seconds);

Tween Scale(Lifetime& lifetime, SceneObject& object, float scale, float seconds);
Tween ScaleY(Lifetime& lifetime, SceneObject& object, float scale, float seconds);
Tween AnchoredX(Lifetime& lifetime, SceneObject& object, float x, float seconds);
Tween AnchoredY(Lifetime& lifetime, SceneObject& object, float y, float seconds);
Tween AnchoredPosition(Lifetime& lifetime, SceneObject& object, Vector2 position, float seconds);
/// Leaves the depth alone, and ends where it began.
Tween Shake(Lifetime& lifetime, SceneObject& object, const Shaking& shaking);

}  // namespace Tweens
}  // namespace Vorlan::Engine
