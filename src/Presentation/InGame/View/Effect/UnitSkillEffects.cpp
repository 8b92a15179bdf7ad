/*
 * Keeps the looping and one-shot effects of one unit in step with its model. The observer listens
 * to the model's streams, keeps the stack counts, and passes each change to the icon row and to
 * the effect player on the same object. The player asks a pool for emitters and may get its answer
 * later, so a loop is filed by key twice: as a cancel flag while it loads, then as a handle once
 * it plays. Two more lists cover loops and one-shots alike, one for hiding and showing, the other
 * for following the body.
 */
#include "Presentation/InGame/View/Effect/UnitSkillEffects.h"

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/OnHitEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/OnHitEffectStatus.h"
#include "Domain/InGame/Model/Status/SkillStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/Effect/EffectsByUnit.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(UnitSkillVfxs);
VORLAN_COMPONENT(UnitSkillEffectObserver);

using Service::InGameLayer;

void UnitSkillVfxs::Construct(const Battle::IInGameTime& inGameTime, IAllySpawnedUnitViewList& allySpawnedUnitViewList,
                              IEnemySpawnedUnitViewList& enemySpawnedUnitViewList, App::Sound::ISoundPlayer& soundPlayer,
                              EffectEmitterPool& effectEmitterPool) {
  inGameTime_ = &inGameTime;
  allySpawnedUnitViewList_ = &allySpawnedUnitViewList;
  enemySpawnedUnitViewList_ = &enemySpawnedUnitViewList;
  soundPlayer_ = &soundPlayer;
  effectEmitterPool_ = &effectEmitterPool;
}

// Searches both the ally and the enemy views by unit index. The result can be null, which
// GetBodyAreaPosition allows for.
Engine::SceneObject* UnitSkillVfxs::GetTransform(const Battle::IDamageable& model) const {
  return FindCenterPoint(*allySpawnedUnitViewList_, *enemySpawnedUnitViewList_, model.DamageStatus().UnitIndex());
}

// Takes x and y from the model's body area and only the depth from the unit's view. Without a view
// the depth falls back to this object's own z, less the layer offset.
Vector3 UnitSkillVfxs::GetBodyAreaPosition(const Battle::IDamageable& model) const {
  const Battle::Position at = model.BodyArea().Position();
  const Engine::SceneObject* center = GetTransform(model);
  const float z = center ? center->Position().z : Object().Position().z - InGameLayer::Settings::ZOffset;
  return {at.X(), at.Y(), z};
}

void UnitSkillVfxs::UpdateEmitterPosition(EffectEmitter& emitter, const Battle::IDamageable& model) const {
  emitter.Place(GetBodyAreaPosition(model));
}

void UnitSkillVfxs::PlaySe(const Battle::VfxNames& vfxNames) { soundPlayer_->PlaySe(vfxNames.SeName, false); }

// `names` is copied into the callback, as the caller's reference may end before the pool answers.
// `model` is kept by address, here and in `following_`, so it must outlive the effect. A call
// without `isCancelled`, as from OneShotVfx, cannot be called off while it loads.
void UnitSkillVfxs::Play(const Battle::IDamageable& model, const Battle::VfxNames& names, bool isLoop, bool isLate,
                         OnPlaying onPlaying, std::shared_ptr<bool> isCancelled) {
  if (!effectEmitterPool_) return;
  const Engine::Handle<UnitSkillVfxs> self = *this;
  // The pool may answer after this view has gone, or after the effect was taken off again: the effect then goes back unseen.
  effectEmitterPool_->LoadPoolEffect(
      names, InGameLayer::Unit, [self, &model, names, isLoop, isLate, onPlaying, isCancelled](EffectEmitter& emitter) {
        if (!self || (isCancelled && *isCancelled)) return emitter.Discard();
        UnitSkillVfxs& vfxs = *self;
        // Placed before it emits, so that nothing appears where the emitter stood before.
        vfxs.UpdateEmitterPosition(emitter, model);
        isLoop ? emitter.LoopEmit() : emitter.Emit();
        // The two lists let go at different times: Follow drops an entry once its emitter is gone
        // or inactive, while `emitters_` drops it on completion or in RemoveLoop.
        vfxs.following_.push_back({emitter, &model, isLate});
        vfxs.emitters_.push_back(emitter);
        if (onPlaying) onPlaying(emitter);
        const Engine::Handle<EffectEmitter> handle = emitter;
        // Once complete, the emitter leaves `emitters_`, so a later hide or show of the unit no
        // longer pauses or resumes it.
        emitter.OnComplete().First().Subscribe(vfxs.GetLifetime(), [self, handle] {
          if (self) std::erase(self->emitters_, handle);
        });
        if (vfxs.isRenderer_) {
          EffectsByUnit::SetRenderer(emitter, true);
          vfxs.PlaySe(names);
          return;
        }
        // The unit is hidden at this moment. The emitter has already started above, so it is
        // paused here, and SetAllRenderersActive resumes it through `emitters_`.
        emitter.Pause();
        EffectsByUnit::SetRenderer(emitter, false);
        // The sound waits for the first update in which the unit is shown again. The handle is
        // tested in the condition, so the handler itself can use it directly.
        vfxs.Loop().OnUpdate().First([self] { return self && self->isRenderer_; }).Subscribe(vfxs.GetLifetime(), [self, names] {
          self->PlaySe(names);
        });
      });
}

// Starts a loop that RemoveLoop can take back by the same key at any moment. The flag made here
// stands for the effect in `pending` until the emitter takes its place in `dict`.
template <class Key>
void UnitSkillVfxs::ShowLoop(std::map<Key, std::vector<Engine::Handle<EffectEmitter>>>& dict,
                             std::map<Key, std::vector<std::shared_ptr<bool>>>& pending, const Key& key,
                             const Battle::IDamageable& model, const Battle::VfxNames& names, bool isLate) {
  auto isCancelled = std::make_shared<bool>(false);
  // Filed before Play, so that an answer arriving within that call already finds the flag to
  // erase.
  pending[key].push_back(isCancelled);
  Play(
      model, names, true, isLate,
      // Called only while this view lives.
      [&dict, &pending, key, isCancelled](EffectEmitter& emitter) {
        // From here on the effect counts as playing, and a removal has to stop the emitter instead
        // of setting the flag.
        std::erase(pending[key], isCancelled);
        dict[key].push_back(emitter);
      },
      isCancelled);
}

// Takes back one effect per call, oldest first, and playing ones before loading ones. With two
// playing and one loading under a key, the first two calls stop the emitters and the third sets
// the flag of the load. A key with neither is ignored.
template <class Key>
void UnitSkillVfxs::RemoveLoop(std::map<Key, std::vector<Engine::Handle<EffectEmitter>>>& dict,
                               std::map<Key, std::vector<std::shared_ptr<bool>>>& pending, const Key& key) {
  if (const auto found = dict.find(key); found != dict.end() && !found->second.empty()) {
    // Copied, because the erase below would end a reference into the vector.
    const Engine::Handle<EffectEmitter> first = found->second.front();
    found->second.erase(found->second.begin());
    // Taken out before Stop, so that showing the unit again does not resume an effect that is
    // being stopped.
    std::erase(emitters_, first);
    if (first) first->Stop();
    return;
  }
  // Not there yet: the one still loading is handed back when it comes.
  if (const auto waiting = pending.find(key); waiting != pending.end() && !waiting->second.empty()) {
    *waiting->second.front() = true;
    waiting->second.erase(waiting->second.begin());
  }
}

void UnitSkillVfxs::ShowNonCountableVfx(const UnitEffectIconKey& key, const Battle::IDamageable& model,
                                        const Battle::EffectVfxNames& names) {
  // An empty name means that the effect has nothing lasting to show, so no key is filed for it
  // either.
  if (names.InEffectVfxNames.EffectName.empty()) return;
  ShowLoop(emitterDict_, pendingDict_, key, model, names.InEffectVfxNames, false);
}

// Counts of 1, 2, 3, 2, 0 start one loop at the first 1, change nothing at 2, 3 and 2, and remove
// the loop at 0. Since no more than one is started this way, a single removal is enough.
void UnitSkillVfxs::ShowCountableVfx(const UnitEffectIconKey& key, const Battle::IDamageable& model,
                                     const Battle::EffectVfxNames& names, int count) {
  if (count == 0) return RemoveNonCountableVfx(key);
  const auto playing = emitterDict_.find(key);
  const auto loading = pendingDict_.find(key);
  // One lasting effect however many stacks, also while the first is loading.
  if (playing != emitterDict_.end() && !playing->second.empty()) return;
  if (loading != pendingDict_.end() && !loading->second.empty()) return;
  ShowNonCountableVfx(key, model, names);
}

void UnitSkillVfxs::RemoveNonCountableVfx(const UnitEffectIconKey& key) { RemoveLoop(emitterDict_, pendingDict_, key); }

void UnitSkillVfxs::ShowDisorderVfx(const Battle::IDamageable& model, const std::shared_ptr<Battle::IDisorder>& disorder) {
  const Battle::VfxNames& names = disorder->EffectVfxNames().InEffectVfxNames;
  if (names.EffectName.empty() || disorderEmitterDict_.contains(disorder)) return;
  // Creates the empty entry at once, so that a second call is turned away even while the first
  // effect loads. RemoveLoop empties the vector but keeps the key, so the ailment stays marked as
  // shown until StopEffect.
  disorderEmitterDict_[disorder];
  ShowLoop(disorderEmitterDict_, pendingDisorderDict_, disorder, model, names, true);
}

void UnitSkillVfxs::RemoveDisorderVfx(const std::shared_ptr<Battle::IDisorder>& disorder) {
  RemoveLoop(disorderEmitterDict_, pendingDisorderDict_, disorder);
}

void UnitSkillVfxs::OneShotActivationVfx(const Battle::IDamageable& model, const Battle::PlayActivationVfxOrder& order) {
  StartRoutine(OneShotActivationVfxAsync(model, order));
}

// The order is taken by value, since the routine runs on after its caller has returned. With a
// delay of 0.5 and steps of 0.2, `elapsed` goes 0, 0.2, 0.4, 0.6, so the effect starts after three
// waits.
Routine UnitSkillVfxs::OneShotActivationVfxAsync(const Battle::IDamageable& model, Battle::PlayActivationVfxOrder order) {
  // Compared first, then counted: no delay plays at once, and only battle time counts.
  for (float elapsed = 0; elapsed < order.Delay.Seconds(); elapsed += inGameTime_->DeltaTime()) co_await Next(Loop().After());
  OneShotVfx(model, order.VfxNames);
}

// Files the effect under no key, so it ends by itself: neither RemoveLoop nor StopEffect reaches
// it.
void UnitSkillVfxs::OneShotVfx(const Battle::IDamageable& model, const Battle::VfxNames& vfxNames) {
  if (vfxNames.EffectName.empty()) return;
  Play(model, vfxNames, false, false, {});
}

// Update moves the ordinary effects and LateUpdate those of ailments, so each entry is placed once
// a frame.
void UnitSkillVfxs::Follow(bool isLate) {
  // Clearing first, whichever pass runs, is what allows the loop below to dereference every
  // emitter without a test.
  std::erase_if(following_,
                [](const Following& following) { return !following.emitter || !following.emitter->Object().ActiveSelf(); });
  for (const Following& following : following_) {
    if (following.isLate == isLate) UpdateEmitterPosition(*following.emitter, *following.model);
  }
}

void UnitSkillVfxs::SetAllRenderersInActive() {
  for (const auto& emitter : emitters_) {
    if (!emitter) continue;
    emitter->Pause();
    EffectsByUnit::SetRenderer(*emitter, false);
  }
  // Play reads this flag for effects that arrive while the unit is hidden, and then pauses them as
  // well.
  isRenderer_ = false;
}

void UnitSkillVfxs::SetAllRenderersActive() {
  for (const auto& emitter : emitters_) {
    if (!emitter) continue;
    emitter->Resume();
    EffectsByUnit::SetRenderer(*emitter, true);
  }
  // Also releases the sounds that Play has held back for effects loaded while the unit was hidden.
  isRenderer_ = true;
}

// Stops the loops only. Completion does not remove a handle from these maps, so some may be dead
// and each is tested.
void UnitSkillVfxs::StopEffect() {
  const auto stopAll = [](auto& dict) {
    for (auto& [key, emitters] : dict) {
      for (const auto& emitter : emitters) {
        if (emitter) emitter->Stop();
      }
    }
    dict.clear();
  };
  stopAll(emitterDict_);
  stopAll(disorderEmitterDict_);
  // What is still loading comes back to a view that has gone, and returns to the pool.
  pendingDict_.clear();
  pendingDisorderDict_.clear();
}

// Besides hiding the row, the flag makes Icons() return null, so the handlers below skip the icons
// of a boss and still play its effects.
void UnitSkillEffectObserver::SetBossMode(bool isBoss) {
  isBossMode_ = isBoss;
  if (unitEffectIcons_) unitEffectIcons_->SetActive(!isBoss);
}

void UnitSkillEffectObserver::Initialize(const Battle::IUnit& unit, const Battle::ISkillEffectable& skillEffectable,
                                         const Battle::IDamageable& damageable) {
  damageable_ = &damageable;
  // Looked up before anything is subscribed, because the handlers use it without a test. If it is
  // missing, an error is logged and the unit shows neither effects nor icons.
  unitSkillVfxs_ = Object().GetComponent<UnitSkillVfxs>();
  if (!unitSkillVfxs_) return Log::Error("{} has no UnitSkillVfxs beside its UnitSkillEffectObserver.", Object().Name());

  ObserveShownEffects(
      lifetime_, skillEffectable, [this](const Entry& entry) { ShowIcon(entry); },
      [this](const Entry& entry) { RemoveIcon(entry); });

  const auto& disorders = skillEffectable.StatusCondition().Disorders();
  disorders.ObserveAdd().Subscribe(lifetime_, [this](const CollectionEvent<std::shared_ptr<Battle::IDisorder>>& added) {
    if (UnitEffectIcons* icons = Icons()) icons->ShowDisorderIcon(added.value);
    unitSkillVfxs_->ShowDisorderVfx(*damageable_, added.value);
  });
  disorders.ObserveRemove().Subscribe(lifetime_, [this](const CollectionEvent<std::shared_ptr<Battle::IDisorder>>& removed) {
    if (UnitEffectIcons* icons = Icons()) icons->RemoveDisorderIcon(removed.value);
    unitSkillVfxs_->RemoveDisorderVfx(removed.value);
  });
  skillEffectable.BuffDebuffStatus().OnRequestPlayActivationVfx().Subscribe(
      lifetime_,
      [this](const Battle::PlayActivationVfxOrder& order) { unitSkillVfxs_->OneShotActivationVfx(*damageable_, order); });
  // Hiding and showing act on both the effects and the icons, so that neither is left floating
  // over an unseen unit.
  unit.OnRequestInvisibleRenderer().Subscribe(lifetime_, [this](const auto&) {
    unitSkillVfxs_->SetAllRenderersInActive();
    if (UnitEffectIcons* icons = Icons()) icons->SetAllRenderersInActive();
  });
  unit.OnRequestVisibleRenderer().Subscribe(lifetime_, [this](const auto&) {
    unitSkillVfxs_->SetAllRenderersActive();
    if (UnitEffectIcons* icons = Icons()) icons->SetAllRenderersActive();
  });
}

void UnitSkillEffectObserver::ShowIcon(const Entry& entry) {
  if (entry.isStackable) {
    // The stack is changed first, because ShowCountable reads the new count from it. RemoveIcon
    // keeps the same order.
    AddStack(entry.key, *entry.names);
    return ShowCountable(entry);
  }
  if (UnitEffectIcons* icons = Icons()) icons->ShowNonCountableIcon(entry.key, *entry.names, entry.isPositive);
  unitSkillVfxs_->ShowNonCountableVfx(entry.key, *damageable_, *entry.names);
}

void UnitSkillEffectObserver::RemoveIcon(const Entry& entry) {
  if (entry.isStackable) {
    RemoveStack(entry.key, *entry.names);
    return ShowCountable(entry);
  }
  if (UnitEffectIcons* icons = Icons()) icons->RemoveNonCountableIcon(entry.key);
  unitSkillVfxs_->RemoveNonCountableVfx(entry.key);
}

// Keeps the address of the names as the identity of one stack; it is compared later but not read
// through.
void UnitSkillEffectObserver::AddStack(const UnitEffectIconKey& key, const Battle::EffectVfxNames& names) {
  stackableDict_[key].push_back(&names);
}

void UnitSkillEffectObserver::RemoveStack(const UnitEffectIconKey& key, const Battle::EffectVfxNames& names) {
  const auto found = stackableDict_.find(key);
  if (found == stackableDict_.end()) return;
  // Erases one entry with the same address, not with equal contents. The same names object added
  // twice therefore counts as two stacks and needs two removals.
  if (const auto entry = std::ranges::find(found->second, &names); entry != found->second.end()) found->second.erase(entry);
}

void UnitSkillEffectObserver::ShowCountable(const Entry& entry) {
  const auto found = stackableDict_.find(entry.key);
  const int stacks = found == stackableDict_.end() ? 0 : static_cast<int>(found->second.size());
  // With three stacks, a countable effect passes on 3 and any other passes on 1. Both pass on 0
  // after the last removal, which ends the lasting effect.
  const int count = entry.isStackCountable ? stacks : std::min(stacks, 1);
  if (UnitEffectIcons* icons = Icons()) icons->ShowCountableIcon(entry.key, *entry.names, count, entry.isPositive);
  unitSkillVfxs_->ShowCountableVfx(entry.key, *damageable_, *entry.names, count);
}

}  // namespace Vorlan::Presentation::InGame::View
