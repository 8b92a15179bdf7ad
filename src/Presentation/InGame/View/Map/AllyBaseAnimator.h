#pragma once

#include "Engine/Scene/Component.h"

namespace Vorlan::Presentation::InGame::View {

class Map;

/// Greets the start of the battle at every ally base of the map.
class IAllyBaseAnimator {
 public:
  virtual ~IAllyBaseAnimator() = default;
  virtual void PlayAnimation() = 0;
};

/// Plays the start animation of each of the map's ally bases, in the map's order. One in the battle scene.
class AllyBaseAnimator final : public Engine::Component, public IAllyBaseAnimator {
 public:
  void Construct(const Map& map) { map_ = &map; }
  void PlayAnimation() override;

 private:
  const Map* map_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::View
