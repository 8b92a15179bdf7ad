#pragma once

#include <memory>
#include <vector>

#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Service/BattleCast.h"
#include "Presentation/InGame/Service/StageResourceLoaders.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/InGame/Service/VfxResourceLoader.h"

namespace Vorlan::Presentation::InGame::View {

class AllySpawner;
class Map;

/// Makes, while the battle loads behind its curtain, the pixels of what its cast will show: the figure of each hero of the deck
/// and of each kind of enemy, with the parts that only its attacks and skills show, the shots of its shooters, the flash of a
/// hero's arrival, the visual effects of the battle and the icons of the effects that its units cast, and the bonus that a hero
/// gains on a point of its own attribute. A healer shows the moment it is placed, and an enemy the moment it comes, with no
/// sortie to make them behind, and the first hero placed lights its effects up at once. What is made is kept for as long as the
/// battle lasts, however long the player waits before placing a hero, and held by copies of them kept outside the scene, never
/// woken.
class CastAhead final : public Engine::Component {
 public:
  void Construct(const Service::BattleCast& cast, Service::IUnitResourceLoader& units, Service::IEffectIconResourceLoader& icons,
                 Service::IVfxResourceLoader& vfx, Domain::User::Model::IReadUserPreferences& preferences, const Map& map,
                 AllySpawner& allies);

 private:
  void Start() override;
  Routine MakeAhead();
  void Stand(const Engine::Template& source);
  void Prefetch() const;

  const Service::BattleCast* cast_ = nullptr;
  Service::IUnitResourceLoader* units_ = nullptr;
  Service::IEffectIconResourceLoader* icons_ = nullptr;
  Service::IVfxResourceLoader* vfx_ = nullptr;
  Domain::User::Model::IReadUserPreferences* preferences_ = nullptr;
  const Map* map_ = nullptr;
  AllySpawner* allies_ = nullptr;
  /// The copies, one for each hero, kind of enemy, effect and shot.
  std::unique_ptr<Engine::SceneObject> figures_;
  std::vector<Engine::SpritePtr> effectIcons_;
  /// What the pixels made ahead are held for: the battle.
  std::shared_ptr<const bool> battle_ = std::make_shared<const bool>();
};

}  // namespace Vorlan::Presentation::InGame::View
