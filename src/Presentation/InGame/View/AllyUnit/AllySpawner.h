#pragma once

#include <vector>

#include "Core/Reactive/ReactiveCollection.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"

namespace Vorlan::Presentation::InGame::View {

class Map;

/// Gives every hero that is placed a figure, with a flash and a sound. A figure is listed from its binding until its model
/// leaves the field, which is before its animator destroys it.
class AllySpawner final : public Engine::Component, public Presenter::IActiveSkillAnimators {
 public:
  void Construct(const Battle::ISpawnedUnitList& units, const Domain::InGame::UseCase::IAllySpawner& spawner,
                 App::Sound::ISoundPlayer& sounds, Service::IUnitResourceLoader& loader,
                 Service::IInGameObjectTemplateInstantiater& instantiater, const Map& map);

  [[nodiscard]] const ReactiveCollection<AllyUnitBase*>& GetAllyList() const { return allyList_; }
  [[nodiscard]] Presenter::IActiveSkillAnimator& Get(const Battle::IAllyUnit& ally) override;
  /// Begins the pixels of the flash of a hero's arrival, at every size that its sparks take.
  void PrefetchArrival() const;

 private:
  /// For a figure that shows no skill: the skill takes effect and ends at once.
  class ImmediateActiveSkill final : public Presenter::IActiveSkillAnimator {
    [[nodiscard]] bool IsTarget(const Battle::IAllyUnit&) const override { return true; }
    void Play(std::function<void()> onImpact, std::function<void()> onComplete) override;
  };

  template <class Model>
  void ShowEach(Stream<Battle::AllySpawnResult<Model>> spawned);
  void InitializeUnit(AllyUnitBase& view, Battle::IAllyUnit& unit);

  /// Moved to each hero that arrives, and played there.
  Engine::OptionalRef<Engine::ParticleSystem> spawnEffect_{this, "spawnEffect"};
  const Map* map_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  Service::IUnitResourceLoader* loader_ = nullptr;
  Service::IInGameObjectTemplateInstantiater* instantiater_ = nullptr;
  ReactiveCollection<AllyUnitBase*> allyList_;
  std::vector<Presenter::IActiveSkillAnimator*> activeSkillAnimators_;
  ImmediateActiveSkill immediateActiveSkill_;
};
using IAllySpawnedUnitViewList = const AllySpawner;

}  // namespace Vorlan::Presentation::InGame::View
