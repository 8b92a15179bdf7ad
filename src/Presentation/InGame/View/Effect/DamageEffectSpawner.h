#pragma once

#include <string_view>
#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Core/Random.h"
#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/Effect/EffectsByUnit.h"
#include "Presentation/InGame/View/Enemy/EnemySpawner.h"

namespace Vorlan::Presentation::InGame::View {

/// Shows each hit on the unit, enemy or fort that took it: the hits of one batch a tenth of a battle second apart, each at its
/// own spot on the body, turned towards the attacker, with the hit's sound. One per battle scene.
class DamageEffectSpawner final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& time, IAllySpawnedUnitViewList& allies, IEnemySpawnedUnitViewList& enemies,
                 const Battle::ISpawnedUnitList& units, App::Sound::ISoundPlayer& sounds, EffectEmitterPool& pool,
                 IRandom& random);

 private:
  struct Playing {
    Engine::Handle<EffectEmitter> emitter;
    Battle::UniqueUnitIndex index;
    Vector3 position;
  };

  void SubscribeDamageable(const Battle::IDamageable& unit);
  Routine SpawnEffects(const Battle::IDamageable& unit, Battle::DamageResults results);
  void SpawnEffect(const Battle::IDamageable& target, const Battle::DamageResults& results);
  /// Towards an attacker that stands on the target's left.
  [[nodiscard]] bool IsMirrored(const Battle::IDamageable& target, const Battle::DamageResource& resource) const;
  void PlaySe(const Battle::DamageResults& results);
  void LateUpdate() override;

  const Battle::IInGameTime* time_ = nullptr;
  IAllySpawnedUnitViewList* allies_ = nullptr;
  IEnemySpawnedUnitViewList* enemies_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  EffectEmitterPool* pool_ = nullptr;
  IRandom* random_ = nullptr;
  EffectsByUnit effects_;
  std::vector<Playing> playing_;
};

/// Plays the death of the ally, enemy or fort whose view it sits on, once the battle plays or has ended, following the dying
/// view until it is gone. An enemy that is not a boss also sounds its fall.
class DeathEffectSpawner final : public Engine::Component {
 public:
  static constexpr std::string_view AllyVfxPath = "Effect/eff_common_UnitKillEffect_1";
  static constexpr std::string_view EnemyVfxPath = "Effect/eff_common_EnemyKillEffect_1";
  static constexpr std::string_view FortVfxPath = EnemyVfxPath;
  static inline const Battle::VfxNames AllyVfxNames{std::string(AllyVfxPath), ""};
  static inline const Battle::VfxNames EnemyVfxNames{std::string(EnemyVfxPath), ""};
  static inline const Battle::VfxNames FortVfxNames{std::string(FortVfxPath), ""};

  void Construct(const Battle::IReadOnlyInGameModeStatus& mode, EffectEmitterPool& pool, App::Sound::ISoundPlayer& sounds);

 private:
  void Awake() override;
  void Update() override;
  void FindView();
  [[nodiscard]] bool IsBound() const;
  [[nodiscard]] const Battle::IDamageable& Model() const;
  [[nodiscard]] Presenter::IHasCenterPoint& View() const;
  void Subscribe();
  /// Deaths show while the battle plays or once it has ended.
  [[nodiscard]] bool CanPlay() const;
  Routine PlayDeath(Vector3 deadPosition);

  AllyUnitBase* ally_ = nullptr;
  EnemyUnitBase* enemy_ = nullptr;
  Fort* fort_ = nullptr;
  bool isLookedUp_ = false;
  bool isSubscribed_ = false;
  const Battle::IReadOnlyInGameModeStatus* mode_ = nullptr;
  EffectEmitterPool* pool_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  EffectsByUnit effects_;
};

/// Sits beside the emitter of a death effect: it keeps the effect on the dying view's body, and where the body last was once
/// the view has gone.
class DeathEffect final : public Engine::Component {
 public:
  void Play(const Presenter::IHasCenterPoint& unit, Vector3 deadPosition);
  /// The centre point may already be gone.
  void Play(Engine::Handle<Engine::SceneObject> centerPoint, Vector3 deadPosition);
  void Play();

 private:
  void Update() override;

  Engine::Handle<EffectEmitter> effectEmitter_;
  Engine::Handle<Engine::SceneObject> unitCenterPoint_;
  Vector3 deadPosition_{};
};

}  // namespace Vorlan::Presentation::InGame::View
