#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Enemy/SpawnOrder.h"

namespace Vorlan::Engine {
class Template;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::InGame::Service {

/// Who a battle will show, each once, as its set-up reads and loads it: the heroes of its deck, the kinds of enemy that its waves
/// bring, the icons of the effects that they cast, and of the visual effects that it plays and the shots that its shooters fire,
/// those that could be loaded.
struct BattleCast {
  std::vector<const Domain::InGame::Model::DeckUnit*> allies;
  Domain::InGame::Model::EnemySpawnOrderList enemies;
  std::vector<std::string> effectIcons;
  std::vector<std::shared_ptr<const Engine::Template>> effects;
  std::vector<std::shared_ptr<const Engine::Template>> projectiles;
  /// The most bytes of their pixels that the battle makes while it loads and holds while it lasts: the heaviest cast of the
  /// sample content, the queen's, takes 3.7 MiB, and each kind of unit some 0.05 to 0.45 MiB more.
  std::size_t mostHeldBytes = std::size_t{8} << 20;
};

}  // namespace Vorlan::Presentation::InGame::Service
