#pragma once

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// The circle of the attack range of the hero being dragged from the deck, around the figure. The circle is one world unit
/// across at scale 1. Driven by the draggable hero.
class DraggableUnitAttackRange final : public Engine::Component {
 public:
  /// `position` in the world; `scale` is the diameter in world units.
  void Show(Vector3 position, float scale);
  void Hide() { Object().SetActive(false); }

 private:
  void Awake() override;

  Engine::Ref<Engine::SpriteRenderer> attackRange_{this, "attackRange"};
};

}  // namespace Vorlan::Presentation::InGame::View
