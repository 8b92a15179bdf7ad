#pragma once

#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Scene/Component.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// A marker of the ground that an attack is about to hit: a circle or a turned rectangle at a field position, shown for a time
/// of the battle clock or until hidden. The circle's figure is one world unit across at scale 1.
class AreaOfEffect final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time) { time_ = &time; }

  void ShowAsCircle(Vector2 position, float radius);
  void ShowAsCircle(Vector2 position, float radius, float duration);
  void ShowAsRectangle(Vector2 position, Vector2 size, float angle);
  void ShowAsRectangle(Vector2 position, Vector2 size, float angle, float duration);
  void Hide();
  /// Begins aside the pixels of the circle as `ShowAsCircle` would draw it at `radius`, without showing it; for the window of
  /// `stage` where the marker is in no scene.
  void PrefetchCircle(float radius, const Engine::Stage* stage = nullptr);

 private:
  void Place(Vector2 position);
  /// Stops when the marker is switched off, by either way.
  void HideAfter(float duration);

  Engine::Ref<Engine::SceneObject> circle_{this, "circle"};
  Engine::Ref<Engine::SceneObject> rectangle_{this, "rectangle"};
  const Battle::IInGameTime* time_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::View
