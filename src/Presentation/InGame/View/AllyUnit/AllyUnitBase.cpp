/*
 * Ties hero figures to their models. The SetUnitData of each kind runs SetUp for the shared parts,
 * hands the model to the animator, then passes the animator's attack and relocation moments back
 * to the model. Position flows the other way, from the model's placement to the figure's place in
 * the scene. Construct has to run before SetUnitData, because binding dereferences the status and
 * placing reads the map. The subscriptions run under lifetime_ and several hold the model by
 * reference, so the model has to outlive them.
 */
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Engine/Animation/Animator.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/Effect/UnitSkillEffects.h"
#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Presentation::InGame::View {

using Service::InGameLayer;

VORLAN_COMPONENT(AllyMeleeUnit);
VORLAN_COMPONENT(AllyTankUnit);
VORLAN_COMPONENT(AllyShooterUnit);
VORLAN_COMPONENT(AllyChargerUnit);
VORLAN_COMPONENT(AllyHealerUnit);

void AllyUnitBase::Construct(const Map& map, const Battle::IReadOnlyInGameModeStatus& status) {
  map_ = &map;
  status_ = &status;
}

void AllyUnitBase::SetUp(Battle::IAllyUnit& unit) {
  unit_ = &unit;
  if (specialSkillReadyIcon_) {
    // Inactive children are searched too, since the icon may be switched off when the hero is
    // bound. The lookup comes first because a hero without a special skill plays the slide-out
    // further down in this same call.
    specialSkillReadyIconAnimator_ = specialSkillReadyIcon_->GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include);
  }
  // The combined gauges take precedence: hpGauge_ is filled only on a figure that has no
  // unitGauges_.
  if (unitGauges_) {
    unitGauges_->SetUnit(unit);
  } else if (hpGauge_) {
    hpGauge_->SetHp(unit.HP(), true);
    hpGauge_->SetOrderInLayer(InGameLayer::AllyUnitGauge);
  }

  SetUnitOrderInLayer(InGameLayer::Unit);
  if (skeletonCollider_) skeletonCollider_->SetSortingOrder(InGameLayer::AllyTapCollider);
  if (specialSkillIcon_) specialSkillIcon_->SetSortingOrder(InGameLayer::AllyUnitGauge);
  if (specialSkillReadyIcon_) Service::SetRendererLayer(*specialSkillReadyIcon_, InGameLayer::Unit);

  if (const auto* skill = unit.SpecialSkill()) {
    skill->Enabled().Subscribe(lifetime_, [this](bool enabled) { SetActiveSpecialSkillReadyIcon(enabled); });
  } else {
    // Without a skill there is no stream to switch the icons, so they are put away once here.
    SetActiveSpecialSkillReadyIcon(false);
  }
  // Before the figure's own hiding, so that the figure's restore has the last word on the renderers of its icon row.
  if (auto* observer = Object().GetComponent<UnitSkillEffectObserver>()) observer->Initialize(unit, unit, unit);
  unit.OnRequestInvisibleRenderer().Subscribe(lifetime_, [this](const auto&) { SetAllRenderersInActive(); });
  unit.OnRequestVisibleRenderer().Subscribe(lifetime_, [this](const auto&) { RestoreRendererStates(); });
  // Its texts stay hidden along with the figure.
  receivedDamageTextSpawner_->FollowUnit(unit);
}

void AllyUnitBase::FollowPlacement() {
  unit_->Placement().Position().Subscribe(lifetime_, [this](Battle::Position position) { Place(position); });
}

void AllyUnitBase::Place(Battle::Position position) {
  const Battle::PositionId id = unit_->Placement().PositionId();
  // This depth is kept only when the map has no point for the id; the figure then still gets a
  // position and the error is logged. Otherwise the depth comes from the point: with a point at z
  // 3 and a ZOffset of 0.5, the figure stands at 2.5, whatever its Y.
  float z = position.Y() * InGameLayer::Settings::ZOffset;
  if (const auto* point = map_->GetAllyPosition(id)) {
    z = point->View().Position().z - InGameLayer::Settings::ZOffset;
  } else {
    Log::Error("The map has no placement point {} for a hero.", id.Value());
  }
  Object().SetPosition({position.X(), position.Y(), z});
}

void AllyUnitBase::FollowRelocationEnd(Stream<> onRelocateComplete,
                                       const std::shared_ptr<Battle::ICompleteRelocationNotifier>& notifier) {
  // The handler holds its own share of the notifier, which therefore stays alive for as long as
  // the subscription does, even after the spawn result is gone.
  onRelocateComplete.Subscribe(lifetime_, [notifier] { notifier->Notice(); });
}

void AllyUnitBase::SetUnitOrderInLayer(int order) {
  skeletonMeshRenderer_->SetSortingOrder(order);
  if (shadow_) shadow_->SetSortingOrder(InGameLayer::Unit);
}

// The two icons differ: specialSkillIcon_ is switched on and off outright, while the ready icon is
// only ever activated here. Switching it off plays the slide-out on an object that stays active,
// and switching it on activates the object before the slide-in is played.
void AllyUnitBase::SetActiveSpecialSkillReadyIcon(bool active) {
  if (specialSkillIcon_) specialSkillIcon_->Object().SetActive(active);
  if (!specialSkillReadyIcon_) return;
  if (active) specialSkillReadyIcon_->SetActive(true);
  if (!specialSkillReadyIconAnimator_) return;
  specialSkillReadyIconAnimator_->Play(active ? "SpecialSkill_Ready_Slide_In" : "SpecialSkill_Ready_Slide_Out");
}

void AllyUnitBase::SetAllRenderersInActive() {
  // A second hide while a recording exists stops here. Recording again would store every renderer
  // as disabled, and the restore would then leave the figure invisible.
  if (!TryRecordRendererStates()) return;
  for (const RecordedRenderer& recorded : originalVisibility_) {
    // Hidden while its special skill's close-up shows the same parts larger: kept, its figure comes back without a wait.
    if (recorded.enabled) recorded.renderer->KeepPictures();
    recorded.renderer->SetEnabled(false);
  }
}

bool AllyUnitBase::TryRecordRendererStates() {
  // A non-empty recording doubles as the flag that the figure is hidden, which IsHiddenForCloseUp
  // reads.
  if (!originalVisibility_.empty()) {
    Log::Error("レコード情報が残ってる状態で再度記録しようとしました.");
    return false;
  }
  for (Engine::Renderer* renderer : Object().GetComponentsInChildren<Engine::Renderer>()) {
    originalVisibility_.push_back({renderer, renderer->Enabled()});
  }
  return true;
}

void AllyUnitBase::RestoreRendererStates() {
  if (originalVisibility_.empty()) return Log::Error("リセットするレコード情報がありません.");
  // The recording is emptied before the loop, so the figure no longer counts as hidden while its
  // renderers return, and a new hide can record again. Each renderer gets back its own state: one
  // that was already disabled before the hide was recorded as false and stays disabled. Handles
  // whose renderer is gone are skipped.
  for (const RecordedRenderer& recorded : std::exchange(originalVisibility_, {})) {
    if (recorded.renderer) recorded.renderer->SetEnabled(recorded.enabled);
  }
}

// SetUp comes first, then the animator is bound. Subscribing to its attack streams afterwards
// misses nothing, because SetUnit only queues animations and Update plays them later.
template <class Model>
void AllyStrikerUnit<Model>::SetUnitData(const Battle::AllySpawnResult<Model>& spawnResult,
                                         const AllyPositionBase& allyPosition) {
  Model& unit = *spawnResult.Unit;
  SetUp(unit);
  animator_->SetUnit(unit, allyPosition, *status_);
  animator_->OnAttackComplete().Subscribe(lifetime_, [&unit] { unit.AttackComplete(); });
  animator_->OnAttackImpact().Subscribe(lifetime_, [&unit](Battle::MotionNumber motion) { unit.AttackImpact(motion); });
  FollowRelocationEnd(animator_->OnRelocateComplete(), spawnResult.CompleteRelocationNotifier);
  FollowPlacement();
}

template <class Model>
Presenter::IActiveSkillAnimator* AllyStrikerUnit<Model>::ActiveSkillAnimator() {
  return &*animator_;
}

// The member templates are defined in this source file, so other sources can link only against the
// models instantiated here. Another striker model needs its own line.
template class AllyStrikerUnit<Battle::IAllyMelee>;
template class AllyStrikerUnit<Battle::IAllyTank>;

void AllyShooterUnit::Construct(const Map& map, const Battle::IReadOnlyInGameModeStatus& status,
                                App::Sound::ISoundPlayer& sounds) {
  // This overload hides the base's Construct, so the base has to be called explicitly or map_ and
  // status_ would stay null.
  AllyUnitBase::Construct(map, status);
  sounds_ = &sounds;
}

void AllyShooterUnit::SetUnitData(const Battle::AllySpawnResult<Battle::IAllyShooter>& spawnResult,
                                  const AllyPositionBase& allyPosition) {
  Battle::IAllyShooter& unit = *spawnResult.Unit;
  SetUp(unit);
  animator_->SetUnit(unit, allyPosition, *status_);
  animator_->OnAttackComplete().Subscribe(lifetime_, [&unit] { unit.AttackComplete(); });
  animator_->OnAttackImpact().Subscribe(lifetime_, [this, &unit](Battle::MotionNumber) {
    // The model gets the point from which to shoot instead of a motion number. The point is read
    // at the moment of impact, not at binding, because the figure may have moved since.
    unit.AttackImpact(shootPoint_->Position().XY());
    sounds_->PlaySe(App::Sound::Se::ReleaseArrow, true);
  });
  FollowRelocationEnd(animator_->OnRelocateComplete(), spawnResult.CompleteRelocationNotifier);
  FollowPlacement();
}

Presenter::IActiveSkillAnimator* AllyShooterUnit::ActiveSkillAnimator() { return &*animator_; }

void AllyChargerUnit::SetUnitData(const Battle::AllySpawnResult<Battle::IAllyCharger>& spawnResult,
                                  const AllyPositionBase& allyPosition) {
  Battle::IAllyCharger& unit = *spawnResult.Unit;
  SetUp(unit);
  animator_->SetUnit(unit, allyPosition, *status_);
  animator_->OnAttackComplete().Subscribe(lifetime_, [&unit] { unit.AttackComplete(); });
  animator_->OnAttackImpact().Subscribe(lifetime_, [&unit](Battle::MotionNumber motion) { unit.AttackImpact(motion); });
  FollowRelocationEnd(animator_->OnRelocateComplete(), spawnResult.CompleteRelocationNotifier);
  // A charger runs along the roads, so its depth is the road's.
  unit.Placement().Position().Subscribe(lifetime_, [this, &unit](Battle::Position position) {
    // Replaces FollowPlacement for this kind. The direction line is read again on each change of
    // position, so the depth follows the line the charger is on at that moment.
    Object().SetPosition(map_->CalculatePosition(unit.CurrentDirectionLine(), position));
  });
}

Presenter::IActiveSkillAnimator* AllyChargerUnit::ActiveSkillAnimator() { return &*animator_; }

// A healer's model is a melee unit, but its animator takes no placement point, because the lantern
// has no facing to derive from one.
void AllyHealerUnit::SetUnitData(const Battle::AllySpawnResult<Battle::IAllyMelee>& spawnResult, const AllyPositionBase&) {
  Battle::IAllyMelee& unit = *spawnResult.Unit;
  SetUp(unit);
  animator_->SetUnit(unit, *status_);
  animator_->OnAttackComplete().Subscribe(lifetime_, [&unit] { unit.AttackComplete(); });
  // The lantern's flash carries no motion.
  animator_->OnAttackImpact().Subscribe(lifetime_, [&unit] { unit.AttackImpact({}); });
  FollowRelocationEnd(animator_->OnRelocateComplete(), spawnResult.CompleteRelocationNotifier);
  FollowPlacement();
}

}  // namespace Vorlan::Presentation::InGame::View
