#pragma once

#include "Engine/Graphics/WorldRenderers.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// The bar of hit points over a unit or fort, with a second one for those above the maximum. Both shrink to the left.
class HpGauge final : public Engine::Component {
 public:
  static constexpr Color AllyColor = Color::FromBytes(21, 158, 50);
  static constexpr Color EnemyColor = Color::FromBytes(141, 114, 255);
  static constexpr Color AllyPinchColor = Color::FromBytes(182, 35, 35);

  /// Follows `hp` from now on. Call it once.
  void SetHp(const Battle::IGameHp& hp, bool isAlly);
  void SetOrderInLayer(int order);

 private:
  void Fill(Engine::SpriteRenderer& bar, float rate) const;

  Engine::Ref<Engine::SpriteRenderer> gauge_{this, "gauge"};
  Engine::Ref<Engine::SpriteRenderer> overGauge_{this, "overGauge"};
  Engine::Field<Vector2> initialSize_{this, "initialSize", {0.66f, 0.04f}};
};

}  // namespace Vorlan::Presentation::InGame::View
