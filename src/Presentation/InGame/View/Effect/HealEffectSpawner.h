#pragma once

#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Combat/Heal.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/Effect/EffectsByUnit.h"
#include "Presentation/InGame/View/Enemy/EnemySpawner.h"

namespace Vorlan::Presentation::InGame::View {

/// Plays the effect of every heal on the unit or fort that it healed, after the heal's delay in battle time, and keeps it on the
/// unit's body while it plays. While a unit is hidden its heal effects stand still and unseen, and their sounds wait.
class HealEffectSpawner final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time, EffectEmitterPool& pool, const Battle::ISpawnedUnitList& units,
                 IAllySpawnedUnitViewList& allies, IEnemySpawnedUnitViewList& enemies, App::Sound::ISoundPlayer& sounds);

 private:
  struct Playing {
    Engine::Handle<EffectEmitter> emitter;
    const Battle::IDamageable* target;
  };

  void SubscribeDamageable(const Battle::IDamageable& unit);
  Routine SpawnEffectAsync(const Battle::IDamageable& target, Battle::HealResult healResult);
  void SpawnEffect(const Battle::IDamageable& target, const Battle::VfxNames& vfxNames);
  [[nodiscard]] Vector3 GetBodyAreaPosition(const Battle::IDamageable& target) const;
  void LateUpdate() override;

  const Battle::IInGameTime* time_ = nullptr;
  EffectEmitterPool* pool_ = nullptr;
  IAllySpawnedUnitViewList* allies_ = nullptr;
  IEnemySpawnedUnitViewList* enemies_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  EffectsByUnit effects_;
  std::vector<Playing> playing_;
};

}  // namespace Vorlan::Presentation::InGame::View
