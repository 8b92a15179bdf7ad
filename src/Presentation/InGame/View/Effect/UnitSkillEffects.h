#pragma once

#include <map>
#include <memory>
#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/Effect/EffectEmitter.h"
#include "Presentation/InGame/View/Enemy/EnemySpawner.h"
#include "Presentation/InGame/View/Hud/UnitEffectIcons.h"

namespace Vorlan::Presentation::InGame::View {

/// Plays on one unit the lasting effects of what skills and ailments did to it, and the one-shot activations that the battle
/// asks for; each stays on the unit's body while it moves, and stands still and unseen while the unit is hidden. On every unit
/// view; the effects belong to the battle's pool.
class UnitSkillVfxs final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameTime& inGameTime, IAllySpawnedUnitViewList& allySpawnedUnitViewList,
                 IEnemySpawnedUnitViewList& enemySpawnedUnitViewList, App::Sound::ISoundPlayer& soundPlayer,
                 EffectEmitterPool& effectEmitterPool);

  void ShowNonCountableVfx(const UnitEffectIconKey& key, const Battle::IDamageable& model, const Battle::EffectVfxNames& names);
  /// One lasting effect however many stacks; none at 0.
  void ShowCountableVfx(const UnitEffectIconKey& key, const Battle::IDamageable& model, const Battle::EffectVfxNames& names,
                        int count);
  void RemoveNonCountableVfx(const UnitEffectIconKey& key);
  /// An ailment gets one lasting effect in its life, even when that one has been stopped since.
  void ShowDisorderVfx(const Battle::IDamageable& model, const std::shared_ptr<Battle::IDisorder>& disorder);
  void RemoveDisorderVfx(const std::shared_ptr<Battle::IDisorder>& disorder);
  void OneShotActivationVfx(const Battle::IDamageable& model, const Battle::PlayActivationVfxOrder& order);
  void OneShotVfx(const Battle::IDamageable& model, const Battle::VfxNames& vfxNames);
  void SetAllRenderersInActive();
  void SetAllRenderersActive();
  void StopEffect();

 private:
  struct Following {
    Engine::Handle<EffectEmitter> emitter;
    const Battle::IDamageable* model;
    /// Ailments follow after all other per-frame work.
    bool isLate;
  };
  using OnPlaying = std::function<void(EffectEmitter&)>;

  Routine OneShotActivationVfxAsync(const Battle::IDamageable& model, Battle::PlayActivationVfxOrder order);
  /// Loads, places and starts an effect on the unit; `onPlaying` files it before its renderers and sound are settled.
  void Play(const Battle::IDamageable& model, const Battle::VfxNames& names, bool isLoop, bool isLate, OnPlaying onPlaying,
            std::shared_ptr<bool> isCancelled = {});
  template <class Key>
  void ShowLoop(std::map<Key, std::vector<Engine::Handle<EffectEmitter>>>& dict,
                std::map<Key, std::vector<std::shared_ptr<bool>>>& pending, const Key& key, const Battle::IDamageable& model,
                const Battle::VfxNames& names, bool isLate);
  template <class Key>
  void RemoveLoop(std::map<Key, std::vector<Engine::Handle<EffectEmitter>>>& dict,
                  std::map<Key, std::vector<std::shared_ptr<bool>>>& pending, const Key& key);
  [[nodiscard]] Engine::SceneObject* GetTransform(const Battle::IDamageable& model) const;
  [[nodiscard]] Vector3 GetBodyAreaPosition(const Battle::IDamageable& model) const;
  void UpdateEmitterPosition(EffectEmitter& emitter, const Battle::IDamageable& model) const;
  void PlaySe(const Battle::VfxNames& vfxNames);
  void Follow(bool isLate);
  void Update() override { Follow(false); }
  void LateUpdate() override { Follow(true); }
  void OnDestroy() override { StopEffect(); }

  const Battle::IInGameTime* inGameTime_ = nullptr;
  IAllySpawnedUnitViewList* allySpawnedUnitViewList_ = nullptr;
  IEnemySpawnedUnitViewList* enemySpawnedUnitViewList_ = nullptr;
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  EffectEmitterPool* effectEmitterPool_ = nullptr;
  std::map<UnitEffectIconKey, std::vector<Engine::Handle<EffectEmitter>>> emitterDict_;
  /// Held, so that a new ailment at a freed address is not taken for an old one.
  std::map<std::shared_ptr<Battle::IDisorder>, std::vector<Engine::Handle<EffectEmitter>>> disorderEmitterDict_;
  bool isRenderer_ = true;
  std::vector<Engine::Handle<EffectEmitter>> emitters_;
  std::vector<Following> following_;
  /// Lasting effects still loading, by key: one removed meanwhile is handed back when it comes.
  std::map<UnitEffectIconKey, std::vector<std::shared_ptr<bool>>> pendingDict_;
  std::map<std::shared_ptr<Battle::IDisorder>, std::vector<std::shared_ptr<bool>>> pendingDisorderDict_;
};

/// Turns every effect that skills add to or take from a unit, and every ailment, into its icon over the unit and its lasting
/// effect on the unit; a stack of one effect shows once. On every unit view, bound once with the view.
class UnitSkillEffectObserver final : public Engine::Component {
 public:
  /// A boss shows its effects too, but not its icons: the boss's own panel does.
  void SetBossMode(bool isBoss);
  void Initialize(const Battle::IUnit& unit, const Battle::ISkillEffectable& skillEffectable,
                  const Battle::IDamageable& damageable);

 private:
  using Entry = ShownEffect;

  void ShowIcon(const Entry& entry);
  void RemoveIcon(const Entry& entry);
  void AddStack(const UnitEffectIconKey& key, const Battle::EffectVfxNames& names);
  void RemoveStack(const UnitEffectIconKey& key, const Battle::EffectVfxNames& names);
  void ShowCountable(const Entry& entry);

  /// Null for a boss, or where the view has no row.
  [[nodiscard]] UnitEffectIcons* Icons() const { return isBossMode_ ? nullptr : unitEffectIcons_.Get(); }

  Engine::OptionalRef<UnitEffectIcons> unitEffectIcons_{this, "unitEffectIcons"};
  UnitSkillVfxs* unitSkillVfxs_ = nullptr;
  const Battle::IDamageable* damageable_ = nullptr;
  std::map<UnitEffectIconKey, std::vector<const Battle::EffectVfxNames*>> stackableDict_;
  bool isBossMode_ = false;
};

}  // namespace Vorlan::Presentation::InGame::View
