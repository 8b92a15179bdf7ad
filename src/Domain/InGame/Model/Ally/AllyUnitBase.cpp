/*
 * Builds the common part of an ally, connects its skills and takes it off the field. Construction
 * makes the placement first, then assembles the statuses from a profile of the spawn order. Skills
 * arrive later through `SetSkills`, because they need a finished unit. On departure `Leave` lets
 * the base announce it and then disposes the unit.
 */
#include "Domain/InGame/Model/Ally/AllyUnitBase.h"

#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

// Reads the order once, at construction. The action type is the one value that does not come from
// the order but from the kind of ally.
UnitProfile ProfileOf(const AllySpawnOrder& order, AttackActionType actionType) {
  return {.MaxHP = order.MaxHP(),
          .Defense = {.UnitIndex = order.DeckUnit().Index(),
                      .PhysicsDefense = order.PhysicalDefense(),
                      .EnergyDefense = order.EnergyDefense()},
          .Attack = {.Attack = order.Attack(),
                     .PowerType = order.AttackPowerType(),
                     .ActionType = actionType,
                     .CoolTime = order.AttackCoolTime(),
                     .TargetCount = order.AttackTargetCount(),
                     .ContinuousCount = order.AttackContinuousCount(),
                     .CriticalRate = order.CriticalRate(),
                     .CriticalDamageRate = order.CriticalDamageRate(),
                     .AdditionalAttacks = order.AdditionalAttacks()},
          .AttackArea = order.AttackRange(),
          .BlockLevel = order.BlockLevel(),
          .BlockRange = order.BlockRange(),
          .Speed = order.Speed()};
}

}  // namespace

AllyUnitBase::AllyUnitBase(const AllySpawnOrder& order, const CompleteRelocationNotifier& notifier, const UnitServices& services,
                           AttackActionType actionType)
    : UnitBase(order.DeckUnit().Index(), /*timeScale=*/1),
      order_(order),
      placement_(std::make_unique<AllyPlacement>(*this, services.Time, notifier, order.RelocationTimes(), order.Place())) {
  // The placement must exist by now, since the statuses are given its position property.
  Assemble(ProfileOf(order, actionType), {placement_->Position(), Pixel(0), order.HitArea()}, services);
  // Clears the flag when a relocation completes or an attack is cancelled, without waiting for
  // `ActiveSkillComplete`.
  const auto endAnimation = [this] { isInAttackAnimation_ = false; };
  placement_->OnRelocatingComplete().Subscribe(lifetime_, endAnimation);
  AttackStatus().OnAttackCancel().Subscribe(lifetime_, endAnimation);
}

// Defined here, where `AllyPlacement.h` is included, because destroying the `unique_ptr` needs the
// complete type.
AllyUnitBase::~AllyUnitBase() = default;

const ReactiveProperty<Position>& AllyUnitBase::Position() const { return placement_->Position(); }

void AllyUnitBase::SetSkills(AllySkills skills) {
  skills_ = std::move(skills);
  if (skills_.Special) {
    skills_.Special->SetSpecialSkillStatus(SkillStatus());
    // Passed on through the unit's own stream, so listeners can subscribe to the unit before it
    // has skills, or if it has no special skill at all.
    skills_.Special->OnExecutedSpecialSkill().Subscribe(lifetime_, [this] { onExecutedSpecialSkill_.OnNext(); });
  }
  // `ActiveSkillComplete` lowers this flag again.
  if (skills_.Active) skills_.Active->OnStart().Subscribe(lifetime_, [this] { isInAttackAnimation_ = true; });
}

void AllyUnitBase::Dispose() {
  if (skills_.Special) skills_.Special->Dispose();
  placement_->Dispose();
  UnitBase::Dispose();
}

void AllyUnitBase::Leave(DespawnedReason reason) {
  // Makes a second departure harmless: a `Withdrawal` after a `Despawn` ends here and neither
  // publishes nor disposes again.
  if (IsDespawned()) return;
  UnitBase::Leave(reason);
  // Once all have heard of it, so that they see the unit as it fell. A withdrawn unit keeps its scale.
  if (Model::IsDead(reason.ReasonType)) UpdateTimeScale();
  // Virtual, so it starts in the most derived kind, which closes its own stream first.
  Dispose();
}

}  // namespace Vorlan::Domain::InGame::Model
