#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Vorlan::Engine {
class Sprite;
class Template;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::InGame::Service {

/// Who a battle will show, each once, as its set-up loads it, for the battle to make their pictures ahead: the figures of the
/// heroes of its deck in deck order and of the kinds of enemy that its waves bring in the order they first come, each null where
/// it could not be loaded; the icons of the effects that they cast, by the names the set-up asked for; and the visual effects
/// that it plays, the shots that its shooters fire and the marks that its bosses show before they strike, those that could be
/// loaded. What makes the cast ahead asks for none of
/// these again, so that a failed load is tried and reported once.
struct BattleCast {
  std::vector<std::shared_ptr<const Engine::Template>> heroes;
  std::vector<std::shared_ptr<const Engine::Template>> enemies;
  std::vector<std::string> effectIconNames;
  /// One for each of `effectIconNames`.
  std::vector<std::shared_ptr<const Engine::Sprite>> effectIcons;
  std::vector<std::shared_ptr<const Engine::Template>> effects;
  std::vector<std::shared_ptr<const Engine::Template>> projectiles;
  /// A mark that a boss shows on the ground before it strikes, with the radius of its circle in world units.
  struct Mark {
    std::shared_ptr<const Engine::Template> source;
    float radius = 0;
  };
  /// The marks of fixed size that the bosses' attacks show, those that could be loaded.
  std::vector<Mark> marks;
  /// The most bytes of their pixels that the battle makes while it loads and holds while it lasts: the heaviest cast of the
  /// sample content, the queen's, takes 3.7 MiB, and each kind of unit some 0.05 to 0.45 MiB more.
  std::size_t mostHeldBytes = std::size_t{8} << 20;
};

}  // namespace Vorlan::Presentation::InGame::Service
