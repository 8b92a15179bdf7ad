/*
 * Builds the statuses of a unit in the arena's memory, forwards effects to them and shuts them
 * down in two stages. `Leave` announces the departure and stops the effects, while the other
 * statuses keep working; `Dispose` later ends the subscriptions and the remaining statuses.
 * Neither frees the statuses, so references obtained from the getters hold until the unit is
 * destroyed. Everything but construction and destruction needs `Assemble` to have run.
 */
#include "Domain/InGame/Model/Unit/UnitBody.h"

#include <utility>

#include "Domain/InGame/Model/Unit/UnitArena.h"
#include "Domain/InGame/Model/Unit/UnitStatuses.h"

namespace Vorlan::Domain::InGame::Model {

// Keeps references only, so the time, units, random source and arena must outlive whoever uses the
// services.
UnitServices::UnitServices(const IInGameTime& time, const ISpawnedUnitList& units, IRandomModule& random, UnitArena& arena)
    : Time(time), Units(units), Random(random), Memory(arena.Memory()) {}

void UnitBody::Unmake::operator()(Statuses* statuses) const {
  // Runs the destructor and returns the block to its resource. The arena's monotonic resource
  // ignores the return and frees everything together when it goes.
  std::pmr::polymorphic_allocator<Statuses>(memory).delete_object(statuses);
}

UnitBody::UnitBody(UniqueUnitIndex index) : index_(index) {}
// Does not call `Dispose`. Members go in reverse order, `lifetime_` before `statuses_`, and the
// memory resource must still exist at that point.
UnitBody::~UnitBody() = default;

void UnitBody::Assemble(const UnitProfile& profile, const Model::BodyArea& body, const IEndConditionCountDetector& detector,
                        const UnitServices& services) {
  // A unit made in the arena is followed there by its statuses, so that what a tick reads of it lies together.
  std::pmr::polymorphic_allocator<Statuses> allocator(&services.Memory);
  // The deleter carries the same resource that the allocator used, as the two must match.
  statuses_ = {allocator.new_object<Statuses>(profile, body, detector, services), Unmake{&services.Memory}};
  // Reports a recovery to the damage status as a buff event, until `Dispose` ends `lifetime_`.
  statuses_->Ailments.OnRecover().Subscribe(lifetime_,
                                            [this] { DamageStatus().Buff({&DamageStatus(), BuffDebuffType::Recover}); });
}

const BodyArea& UnitBody::BodyArea() const { return statuses_->Body; }
IUnitDamageStatus& UnitBody::DamageStatus() const { return statuses_->Damage; }
bool UnitBody::IsDead() const { return statuses_->Hp.IsDead(); }
ISkillStatus& UnitBody::SkillStatus() const { return statuses_->Skill; }
// The same object as `SkillStatus()`, seen through another interface.
IUpDownStatus& UnitBody::UpDownStatus() const { return statuses_->Skill; }
IBuffDebuffStatus& UnitBody::BuffDebuffStatus() const { return statuses_->Buffs; }
ICriticalTargetingEffectStatus& UnitBody::CriticalTargetingEffectStatus() const { return statuses_->OnCritical; }
IEnchantAttackEffectStatus& UnitBody::EnchantAttackEffectStatus() const { return statuses_->OnAttack; }
IStatusCondition& UnitBody::StatusCondition() const { return statuses_->Ailments; }

void UnitBody::AddStatusEffect(const IOriginalStatusUpDown& effect) { statuses_->Skill.Add(effect); }
void UnitBody::AddStatusEffectIfNotAffected(const IOriginalStatusUpDown& effect) { statuses_->Skill.AddIfNotAffected(effect); }
void UnitBody::RemoveStatusEffect(const IOriginalStatusUpDown& effect) { statuses_->Skill.RemoveSelectAll(effect); }

void UnitBody::AddBuffDebuff(const IOriginalBuffDebuff& effect) {
  // The damage status hears of the effect only when `Add` returns true.
  if (statuses_->Buffs.Add(effect)) DamageStatus().Buff({&DamageStatus(), effect.Type()});
}
void UnitBody::AddBuffDebuffIfNotAffected(const IOriginalBuffDebuff& effect) { statuses_->Buffs.AddIfNotAffected(effect); }
void UnitBody::RemoveBuffDebuff(const IOriginalBuffDebuff& effect) { statuses_->Buffs.RemoveSelectAll(effect); }

void UnitBody::AddCriticalTargetingEffect(const IOriginalCriticalTargetingEffect& effect) { statuses_->OnCritical.Add(effect); }
void UnitBody::AddCriticalTargetingEffectIfNotAffected(const IOriginalCriticalTargetingEffect& effect) {
  statuses_->OnCritical.AddIfNotAffected(effect);
}
void UnitBody::RemoveCriticalTargetingEffect(const IOriginalCriticalTargetingEffect& effect) {
  statuses_->OnCritical.Remove(effect);
}

void UnitBody::AddEnchantAttackEffect(const IOriginalEnchantAttackEffect& effect) { statuses_->OnAttack.Add(effect); }
void UnitBody::AddEnchantAttackEffectIfNotAffected(const IOriginalEnchantAttackEffect& effect) {
  statuses_->OnAttack.AddIfNotAffected(effect);
}
void UnitBody::RemoveEnchantAttackEffect(const IOriginalEnchantAttackEffect& effect) { statuses_->OnAttack.Remove(effect); }

void UnitBody::AddStatusCondition(std::shared_ptr<IDisorder> disorder) { statuses_->Ailments.Add(std::move(disorder)); }

void UnitBody::Leave(DespawnedReason reason) {
  // The flag is set before anyone is told, so listeners already see `IsDespawned()` as true and a
  // nested call returns at once. The first reason wins: `Dead` followed by `Withdrawal` publishes
  // only `Dead`.
  if (std::exchange(isDespawned_, true)) return;
  onDespawned_.OnNext(reason);
  // Follows the announcement, so listeners can still read the effects that the unit left with.
  StopEffects();
}

// Runs in `Leave` and again in `Dispose`, so each of these statuses must accept being disposed
// twice.
void UnitBody::StopEffects() {
  statuses_->Skill.Dispose();
  statuses_->Buffs.Dispose();
  statuses_->OnAttack.Dispose();
  statuses_->OnCritical.Dispose();
  statuses_->Ailments.Dispose();
}

void UnitBody::Dispose() {
  // Comes first so that the unit's own subscriptions do not react while the statuses shut down.
  lifetime_.End();
  onDespawned_.Dispose();
  StopEffects();
  statuses_->Block.Dispose();
  statuses_->AttackArea.Dispose();
  statuses_->Attack.Dispose();
  statuses_->Damage.Dispose();
  statuses_->Speed.Dispose();
}

}  // namespace Vorlan::Domain::InGame::Model
