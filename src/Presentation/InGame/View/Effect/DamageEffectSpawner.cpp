/*
 * Shows and sounds the hits and deaths of units. DamageEffectSpawner follows the units' damage
 * reports: each report starts a routine that asks the pool for one effect per hit, and LateUpdate
 * then holds the playing effects in place. DeathEffectSpawner sits on one body, waits until that
 * body has its model, and on a death asks the pool for an effect that DeathEffect keeps on the
 * body's center. The pool may answer later, so its callbacks work from values captured beforehand
 * and check a handle before they touch the spawner. Both spawners enter their emitters in effects_
 * under the unit's index.
 */
#include "Presentation/InGame/View/Effect/DamageEffectSpawner.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(DamageEffectSpawner);
VORLAN_COMPONENT(DeathEffectSpawner);
VORLAN_COMPONENT(DeathEffect);

using Service::InGameLayer;

// Keeps pointers only, so the services have to outlive this component. FollowUnits comes last
// because the routines that its subscriptions start read these pointers unchecked.
void DamageEffectSpawner::Construct(const Battle::IInGameTime& time, IAllySpawnedUnitViewList& allies,
                                    IEnemySpawnedUnitViewList& enemies, const Battle::ISpawnedUnitList& units,
                                    App::Sound::ISoundPlayer& sounds, EffectEmitterPool& pool, IRandom& random) {
  time_ = &time;
  allies_ = &allies;
  enemies_ = &enemies;
  sounds_ = &sounds;
  pool_ = &pool;
  random_ = &random;
  FollowUnits(units, effects_, lifetime_, [this](const Battle::IDamageable& unit) { SubscribeDamageable(unit); });
}

// Each report runs its own routine, so the hits of two close reports overlap rather than queue.
// The unit is held by reference and has to outlive the routine.
void DamageEffectSpawner::SubscribeDamageable(const Battle::IDamageable& unit) {
  unit.DamageStatus().OnDamage().Subscribe(
      lifetime_, [this, &unit](const Battle::DamageResults& results) { StartRoutine(SpawnEffects(unit, results)); });
}

// Takes the results by value, because the routine goes on over later frames, when the reported
// object may be gone.
Routine DamageEffectSpawner::SpawnEffects(const Battle::IDamageable& unit, Battle::DamageResults results) {
  for (std::size_t hit = 0; hit < results.Results.size(); ++hit) {
    SpawnEffect(unit, results);
    // Compared first, then counted: only battle time spreads the hits.
    for (float elapsed = 0; elapsed < Battle::DamageEffectConstants::MultiDamageInterval; elapsed += time_->DeltaTime()) {
      co_await Next(Loop().After());
    }
  }
}

void DamageEffectSpawner::SpawnEffect(const Battle::IDamageable& target, const Battle::DamageResults& results) {
  const Battle::DamageResource& resource = results.DamageResource;
  // The sound is asked for only along with the effect, so a hit without an effect is silent too.
  if (resource.Vfx.IsEmpty()) return;
  const Battle::UniqueUnitIndex index = target.DamageStatus().UnitIndex();
  const FoundView view = FindView(*allies_, *enemies_, index);

  const Battle::Position center = target.BodyArea().Center();
  Vector3 position{center.X(), center.Y(), view.center ? view.center->Position().z : 0.0f};
  // Scatters the hits so that they do not cover each other: up to 0.5 either way, or, for an
  // active skill, half the target's scale. A scale of 2 by 3 gives 1 across and 1.5 up and down.
  Vector2 half{0.5f, 0.5f};
  if (view.root && resource.DamageType == Battle::DamageType::ActiveSkillAttack) {
    const Vector3 scale = view.root->LocalScale();
    half = {0.5f * scale.x, 0.5f * scale.y};
  }
  position.x += random_->Range(-half.x, half.x);
  position.y += random_->Range(-half.y, half.y);
  const bool isMirrored = IsMirrored(target, resource);

  const Engine::Handle<DamageEffectSpawner> self = *this;
  pool_->LoadPoolEffect(
      resource.Vfx, InGameLayer::Unit, [this, self, index, position, isMirrored, results](EffectEmitter& emitter) {
        // The pool may answer after the scene has gone.
        if (!self) return emitter.Discard();
        // The scale is set in both cases, so that an emitter used before does not keep the
        // mirroring of an earlier hit.
        emitter.Object().SetLocalScale(emitter.IsReversible() && isMirrored ? emitter.ReverseScale() : emitter.BaseScale());
        emitter.Place(position);
        emitter.Emit();
        playing_.push_back({emitter, index, position});
        effects_.Add(lifetime_, index, emitter, [this, results] { PlaySe(results); });
      });
}

// True when the target stands to the right of its attacker: target at 5 and attacker at 2 mirrors,
// equal places do not. The attacker is looked up by index among the views, so one that has no view
// left gives false, as does a hit without an attacker.
bool DamageEffectSpawner::IsMirrored(const Battle::IDamageable& target, const Battle::DamageResource& resource) const {
  if (!resource.Attacker) return false;
  const Battle::UniqueUnitIndex attacker = resource.Attacker->AttackerUniqueIndex();
  const Battle::IDamageable* attackerUnit = nullptr;
  for (const AllyUnitBase* view : allies_->GetAllyList()) {
    if (!attackerUnit && view->Unit().UnitIndex() == attacker) attackerUnit = &view->Unit();
  }
  for (const EnemyUnitBase* view : enemies_->GetEnemyList()) {
    if (!attackerUnit && view->Unit().UnitIndex() == attacker) attackerUnit = &view->Unit();
  }
  return attackerUnit && target.BodyArea().Position().X() > attackerUnit->BodyArea().Position().X();
}

void DamageEffectSpawner::PlaySe(const Battle::DamageResults& results) {
  // One critical hit anywhere in the report is enough, and its sound is added to the effect's own,
  // not played instead.
  const bool isCritical =
      std::ranges::any_of(results.Results, [](const Battle::DamageResult& result) { return result.Request.IsCritical; });
  if (isCritical) sounds_->PlaySe(App::Sound::Se::Critical, false);
  sounds_->PlaySe(results.DamageResource.Vfx.SeName, false);
}

void DamageEffectSpawner::LateUpdate() {
  // Has to come first: it drops emitters that are gone or switched off, and the loop below uses
  // the rest unchecked.
  std::erase_if(playing_, [](const Playing& playing) { return !playing.emitter || !playing.emitter->Object().ActiveSelf(); });
  // A hit keeps its target's depth, but not its movement.
  for (Playing& playing : playing_) {
    // Once the target's view is gone, the last depth stays.
    if (const Engine::SceneObject* center = FindCenterPoint(*allies_, *enemies_, playing.index)) {
      playing.position.z = center->Position().z;
    }
    playing.emitter->Place(playing.position);
  }
}

void DeathEffectSpawner::Awake() { FindView(); }

// Called from both Awake and Construct, since either may need the body first; the flag makes the
// second call do nothing, so a missing body is logged once. At most one of the three pointers is
// set, which the choices in the methods below rely on.
void DeathEffectSpawner::FindView() {
  if (isLookedUp_) return;
  isLookedUp_ = true;
  ally_ = Object().GetComponent<AllyUnitBase>();
  if (!ally_) enemy_ = Object().GetComponent<EnemyUnitBase>();
  if (!ally_ && !enemy_) fort_ = Object().GetComponent<Fort>();
  if (!ally_ && !enemy_ && !fort_) {
    Log::Error("DeathEffectSpawner requires either AllyUnitBase or EnemyUnitBase or Fort component.");
  }
}

void DeathEffectSpawner::Construct(const Battle::IReadOnlyInGameModeStatus& mode, EffectEmitterPool& pool,
                                   App::Sound::ISoundPlayer& sounds) {
  mode_ = &mode;
  pool_ = &pool;
  sounds_ = &sounds;
  FindView();
}

bool DeathEffectSpawner::IsBound() const {
  if (ally_) return ally_->IsBound();
  if (enemy_) return enemy_->IsBound();
  return fort_ && fort_->IsBound();
}

// Call only after IsBound has returned true: the last line takes the fort for granted.
const Battle::IDamageable& DeathEffectSpawner::Model() const {
  if (ally_) return ally_->Unit();
  if (enemy_) return enemy_->Unit();
  return fort_->Model();
}

Presenter::IHasCenterPoint& DeathEffectSpawner::View() const {
  if (ally_) return *ally_;
  if (enemy_) return *enemy_;
  return *fort_;
}

// The end of the battle counts as well, so a death that comes with it is not held back forever.
bool DeathEffectSpawner::CanPlay() const {
  const Battle::InGameMode mode = mode_->Mode().Value();
  return mode == Battle::InGameMode::Play || mode == Battle::InGameMode::End;
}

// Looks every frame until Construct has run and the body has its model, then subscribes once.
void DeathEffectSpawner::Update() {
  if (isSubscribed_ || !mode_ || !IsBound()) return;
  Subscribe();
}

void DeathEffectSpawner::Subscribe() {
  isSubscribed_ = true;
  const Battle::IDamageable& model = Model();
  // A model that is not a battle unit gives null here, and only its despawning is followed.
  if (const auto* unit = dynamic_cast<const Battle::IBattleUnit*>(&model)) {
    unit->OnRequestInvisibleRenderer().Subscribe(
        lifetime_, [this](Battle::UniqueUnitIndex hidden) { effects_.SetAllRenderersInActive(hidden); });
    unit->OnRequestVisibleRenderer().Subscribe(lifetime_,
                                               [this](Battle::UniqueUnitIndex shown) { effects_.SetAllRenderersActive(shown); });
  }
  model.OnDespawned().Subscribe(lifetime_, [this](const Battle::DespawnedReason& reason) {
    // The place is read at the moment of death, because the routine may wait until after the body
    // has gone. Despawning for other reasons plays nothing.
    if (Battle::IsDead(reason.ReasonType)) StartRoutine(PlayDeath(View().CenterPoint().Position()));
  });
}

Routine DeathEffectSpawner::PlayDeath(Vector3 deadPosition) {
  // A death during a pause or a special skill waits for the battle to go on.
  while (!CanPlay()) co_await Next(Loop().After());
  const Battle::VfxNames& names = ally_ ? AllyVfxNames : enemy_ ? EnemyVfxNames : FortVfxNames;
  const Battle::UniqueUnitIndex index = Model().DamageStatus().UnitIndex();
  // Bosses, allies and forts fall without this sound.
  const bool soundsFall = enemy_ && !enemy_->Unit().IsBoss();
  const Engine::Handle<Engine::SceneObject> center = View().CenterPoint();
  const Engine::Handle<DeathEffectSpawner> self = *this;
  // Copied out of the component so that the callback can play the sound even after this spawner
  // has gone.
  App::Sound::ISoundPlayer* sounds = sounds_;
  pool_->LoadPoolEffect(names, InGameLayer::Unit,
                        [self, sounds, index, soundsFall, center, deadPosition](EffectEmitter& emitter) {
                          if (soundsFall) sounds->PlaySe(App::Sound::Se::EnemyDespawned, true);
                          // The effect follows the body only through this; one whose template lacks it gets it here. A view that
                          // has gone meanwhile keeps no books, and its fall plays where the body was.
                          emitter.Object().GetOrAddComponent<DeathEffect>().Play(center, deadPosition);
                          if (self) self->effects_.Add(self->GetLifetime(), index, emitter, {});
                        });
}
void DeathEffect::Play(const Presenter::IHasCenterPoint& unit, Vector3 deadPosition) { Play(unit.CenterPoint(), deadPosition); }

void DeathEffect::Play(Engine::Handle<Engine::SceneObject> centerPoint, Vector3 deadPosition) {
  unitCenterPoint_ = centerPoint;
  deadPosition_ = deadPosition;
  Play();
}

// The body's present place wins over the one handed in, which counts only when the body is already
// gone. Without an emitter it logs and stops, and Update then does nothing.
void DeathEffect::Play() {
  if (!effectEmitter_) effectEmitter_ = Object().GetComponent<EffectEmitter>();
  if (unitCenterPoint_) deadPosition_ = unitCenterPoint_->Position();
  if (!effectEmitter_) return Log::Error("The death effect {} has no emitter.", Object().Name());
  effectEmitter_->Place(deadPosition_);
  effectEmitter_->Emit();
}

void DeathEffect::Update() {
  if (!effectEmitter_) return;
  // Saves the place each frame while the body exists, so that the effect stays at the last one
  // when the body goes.
  if (unitCenterPoint_) deadPosition_ = unitCenterPoint_->Position();
  effectEmitter_->Place(deadPosition_);
}

}  // namespace Vorlan::Presentation::InGame::View
