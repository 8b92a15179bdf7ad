#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Service/BattleCast.h"
#include "Presentation/InGame/Service/StageResourceLoaders.h"
#include "Presentation/InGame/Service/VfxResourceLoader.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

class AllySpawner;
class Map;

/// Makes, while the battle loads behind its curtain, the pixels of what its cast will show: the figure of each hero of the deck
/// and of each kind of enemy, with the parts that only its attacks and skills show, the shots of its shooters, the flash of a
/// hero's arrival, the visual effects of the battle and the icons of the effects that its units cast, and the bonus that a hero
/// gains on a point of its own attribute, and the marks that a boss shows on the ground before it strikes, at the sizes that its
/// attacks give them. A healer shows the moment it is placed, and an enemy the moment it comes, with no sortie to make them
/// behind, and the first hero placed lights its effects up at once. What is made is kept until the battle is won, however long
/// the player waits before placing a hero and however long it then goes unseen, as a hero's aura does between its skills, and
/// held by copies of them kept outside the scene, never woken: as much of it as the cast's budget allows, in the order that the
/// battle needs it.
class CastAhead final : public Engine::Component {
 public:
  void Construct(const Service::BattleCast& cast, Service::IEffectIconResourceLoader& icons, Service::IVfxResourceLoader& vfx,
                 Domain::User::Model::IReadUserPreferences& preferences, const Map& map, AllySpawner& allies,
                 const Battle::IJudgement& judgement);

  /// Once the battle has loaded: how many figures it made ahead, heroes, bonuses, kinds of enemy, shots, effects and the bosses'
  /// marks, and of them, in that order, how many it holds whole, within the cast's budget; the bytes that it holds, and those of
  /// what it left out from the first that would have passed the budget.
  [[nodiscard]] std::size_t Figures() const { return figureCount_; }
  [[nodiscard]] std::size_t FiguresHeld() const { return figuresHeld_; }
  [[nodiscard]] std::size_t HeldBytes() const { return heldBytes_; }
  [[nodiscard]] std::size_t LeftOutBytes() const { return leftOutBytes_; }

 private:
  void Start() override;
  Routine MakeAhead();
  Engine::SceneObject& Stand(const Engine::Template& source);
  void Prefetch();
  /// Once the battle is won.
  void LetGo();

  const Service::BattleCast* cast_ = nullptr;
  Service::IEffectIconResourceLoader* icons_ = nullptr;
  Service::IVfxResourceLoader* vfx_ = nullptr;
  Domain::User::Model::IReadUserPreferences* preferences_ = nullptr;
  const Map* map_ = nullptr;
  AllySpawner* allies_ = nullptr;
  /// The copies, one for each hero, kind of enemy, effect, shot and mark.
  std::unique_ptr<Engine::SceneObject> figures_;
  std::vector<Engine::SceneObject*> heroes_;
  /// The bonus of a hero on a point of its own attribute.
  std::vector<Engine::SceneObject*> landings_;
  std::vector<Engine::SceneObject*> enemies_;
  std::vector<Engine::SceneObject*> shots_;
  std::vector<Engine::SceneObject*> effects_;
  /// With the radius that its circle shows at.
  std::vector<std::pair<Engine::SceneObject*, float>> marks_;
  std::vector<Engine::SpritePtr> effectIcons_;
  /// What the pixels made ahead are held for: the battle.
  std::optional<Engine::PicturesAhead> battle_;
  std::size_t figureCount_ = 0;
  std::size_t figuresHeld_ = 0;
  std::size_t heldBytes_ = 0;
  std::size_t leftOutBytes_ = 0;
};

}  // namespace Vorlan::Presentation::InGame::View
