/*
 * Moves and switches on one object that holds both shapes, then shows one shape and hides the
 * other, so a marker can be reused for either. The timed variants show the shape first and then
 * start a countdown on the battle clock that switches the whole object off.
 */
#include "Presentation/InGame/View/AreaOfEffect.h"

#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(AreaOfEffect);

void AreaOfEffect::Place(Vector2 position) {
  Object().SetActive(true);
  Object().SetPosition({position.x, position.y, 0});
}

void AreaOfEffect::ShowAsCircle(Vector2 position, float radius) {
  Place(position);
  // The figure is one unit across, so a radius of 1.5 needs a scale of 3.
  circle_->SetLocalScale(2 * radius);
  circle_->SetActive(true);
  rectangle_->SetActive(false);
}

void AreaOfEffect::ShowAsCircle(Vector2 position, float radius, float duration) {
  ShowAsCircle(position, radius);
  HideAfter(duration);
}

void AreaOfEffect::ShowAsRectangle(Vector2 position, Vector2 size, float angle) {
  Place(position);
  if (auto* sprite = rectangle_->GetComponent<Engine::SpriteRenderer>()) sprite->SetSize(size);
  rectangle_->SetRotation(angle);
  rectangle_->SetActive(true);
  circle_->SetActive(false);
}

void AreaOfEffect::ShowAsRectangle(Vector2 position, Vector2 size, float angle, float duration) {
  ShowAsRectangle(position, size, angle);
  HideAfter(duration);
}

void AreaOfEffect::Hide() { Object().SetActive(false); }

void AreaOfEffect::PrefetchCircle(float radius, const Engine::Stage* stage) {
  // The scale is changed only while the pixels are asked for and then put back, so a circle on
  // show keeps its size.
  const Vector3 shownScale = circle_->LocalScale();
  circle_->SetLocalScale(2 * radius);
  for (Engine::Renderer* renderer : circle_->GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
    renderer->Prefetch(stage);
  circle_->SetLocalScale(shownScale);
}

void AreaOfEffect::HideAfter(float duration) {
  // With no time to show, the marker goes in the same call and no routine starts.
  if (duration <= 0) return Hide();
  StartRoutine([this, duration]() -> Routine {
    // Counts battle time, so a clock that stands still keeps the marker up. With a duration of 0.5
    // and steps of 0.2, it hides after the third wait, at 0.6.
    for (float elapsed = 0; elapsed < duration; elapsed += time_ ? time_->DeltaTime() : 0) co_await Next(Loop().After());
    Hide();
  });
}

}  // namespace Vorlan::Presentation::InGame::View
