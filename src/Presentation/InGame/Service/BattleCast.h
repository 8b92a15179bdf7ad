#pragma once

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
};

}  // namespace Vorlan::Presentation::InGame::Service
