#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "Domain/Load/UseCase/ConnectingScene.h"
#include "Installation/Installer/InGameSetup/BattleManifest.h"
#include "Installation/Installer/InGameSetup/ISetup.h"
#include "Presentation/InGame/Service/BattleCast.h"
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"
#include "Presentation/InGame/Service/ResourceLoader.h"
#include "Presentation/InGame/Service/StageResourceLoaders.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/InGame/Service/VfxResourceLoader.h"
#include "Presentation/InGameSetup/InGameSetupConnecting.h"

namespace Vorlan::Installation::Installer {

/// Loads all of the `BattleManifest` at once, so that nothing is fetched during play, and shows the progress. What fails is
/// listed in one error and does not stop the battle.
class UnitLoader final : public ISetup {
 public:
  struct Loaders {
    Presentation::InGame::Service::IUnitResourceLoader& units;
    Presentation::InGame::Service::IGimmickResourceLoader& gimmicks;
    Presentation::InGame::Service::IEffectIconResourceLoader& icons;
    Presentation::InGame::Service::IVfxResourcePreLoader& vfx;
    Presentation::InGame::Service::ISoundPreLoader& sounds;
    Presentation::InGame::Service::IBehaviorTreeLoader& trees;
    Presentation::InGame::Service::IResourceLoader& resources;
    Engine::ContentSystem& content;
  };

  /// Gives `cast` what it has loaded of who and what the battle shows.
  UnitLoader(const BattleManifest::Sources& sources, const Loaders& loaders,
             Presentation::InGameSetup::IInGameSetupConnectingRenderable& indicator,
             Domain::Load::UseCase::IConnectingSceneRenderable& connectingScene, Presentation::InGame::Service::BattleCast& cast)
      : sources_(sources), loaders_(loaders), indicator_(indicator), connectingScene_(connectingScene), cast_(cast) {}

  Routine Invoke() override;

 private:
  // Kind by kind, each in the order of its list. The cast holds a hero's figure at its place in the deck and an enemy's at its
  // place among the kinds.
  void PlanAllies(std::span<const Domain::InGame::Model::DeckUnit* const> allies);
  void PlanEnemies(const Domain::InGame::Model::EnemySpawnOrderList& enemies);
  void PlanStage(const BattleManifest& manifest);
  /// The cut-in's template, counted as it ends, and then its movie, which is let go once it has come.
  Routine LoadCutin(Domain::InGame::Model::ResourceId id);
  /// The tree, and what its nodes will show.
  Routine LoadTree(Domain::Unit::Model::BehaviorId id);
  Routine LoadTreeResources(Presentation::InGame::Service::TreePreloads preloads);
  /// A load of `steps` counts, the last when it ends.
  void Plan(Routine load, int steps = 1);
  void Count();
  Presentation::InGame::Service::OnSprite Expect(const char* load, std::string parameter);
  /// Puts what a load brings in its slot of the cast, whatever order the loads end in.
  template <class Loaded>
  static Completion<Loaded> Keep(std::vector<Loaded>& into, std::size_t slot) {
    return [&into, slot](const Loaded& loaded) { into[slot] = loaded; };
  }
  void ShowProgress();

  const BattleManifest::Sources& sources_;
  const Loaders& loaders_;
  Presentation::InGameSetup::IInGameSetupConnectingRenderable& indicator_;
  Domain::Load::UseCase::IConnectingSceneRenderable& connectingScene_;
  Presentation::InGame::Service::BattleCast& cast_;
  std::vector<Routine> planned_;
  std::vector<std::string> failures_;
  const Presentation::InGame::Service::OnFailure note_ = [this](const std::string& message) { failures_.push_back(message); };
  const Presentation::InGame::Service::OnTemplate castShot_ = [this](const std::shared_ptr<const Engine::Template>& shot) {
    if (shot) cast_.projectiles.push_back(shot);
  };
  int loadedCount_ = 0;
  int maxCount_ = 0;
};

}  // namespace Vorlan::Installation::Installer
