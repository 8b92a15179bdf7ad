/*
 * Runs an ally's aimed skill and tracks its readiness. `Execute` starts the cool time, lets
 * `Strike` apply the main effects and hits, then runs the additional effects, which pick their
 * targets at that moment. The cool time advances with battle time through its own subscription,
 * while `UpdateEnabled` combines it with the gauge whenever it is called.
 */
#include "Domain/InGame/Model/Skill/SpecialSkill.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/DamageCalculator.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Skill/SkillStrike.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"

namespace Vorlan::Domain::InGame::Model {

SpecialSkillAdditionalEffectExecutable::SpecialSkillAdditionalEffectExecutable(
    IAllyUnit& owner, std::vector<SkillTargetingUnit> inRangeTargets, const SpecialSkillAdditionalEffect& additionalEffect)
    : owner_(owner), inRangeTargets_(std::move(inRangeTargets)), additionalEffect_(additionalEffect) {
  const TargetType type = additionalEffect.TargetType;
  if (type == TargetType::Self && IsOpponent(additionalEffect.TargetSide)) {
    Fail("SpecialSkillAdditionalEffectExecutable error: TargetSideは敵になってますが、TargetTypeがSelfになっています");
  }
  if (type != TargetType::Self && !IsBlock(type) && !IsInRange(type)) {
    Fail("SpecialSkillAdditionalEffectExecutable error: 次のSkillTargetUnitTypeの取得処理を追加する必要があります。- {}", type);
  }
}

void SpecialSkillAdditionalEffectExecutable::Execute() const {
  // With nobody to affect, the effect is not run at all.
  if (const SkillTargets targets = Targets(); !targets.empty()) additionalEffect_.SkillEffect->Execute(targets);
}

SkillTargets SpecialSkillAdditionalEffectExecutable::Targets() const {
  // The owner is returned without looking at the circle, so it need not stand inside it.
  if (additionalEffect_.TargetType == TargetType::Self) return {&owner_.SkillEffectable()};
  SkillTargets targets;
  for (const SkillTargetingUnit& unit : inRangeTargets_) {
    if (IsTarget(unit)) targets.push_back(&unit.SkillEffectable());
  }
  return targets;
}

bool SpecialSkillAdditionalEffectExecutable::IsTarget(const SkillTargetingUnit& unit) const {
  const TargetType type = additionalEffect_.TargetType;
  // Blocked units are checked for death because the skill's hits have already landed. The side is
  // not consulted.
  if (IsBlock(type)) return !unit.IsDead() && owner_.Blocks(unit);
  return unit.IsAlly() == IsCompanion(additionalEffect_.TargetSide) && !unit.InRelocating() && !unit.IsExcludedBy(type, owner_);
}

// The last three members start from `order_`, not from the moved parameter, and so rely on
// `order_` being declared before them.
SpecialSkill::SpecialSkill(const ISpecialSkillDamageCalculatable& calculator, SpecialSkillOrder order, IAttackable& ownerUnit,
                           const IInGameTime& inGameTime, SkillEffects effects,
                           std::vector<SpecialSkillAdditionalEffect> additionalEffects)
    : calculator_(calculator),
      order_(std::move(order)),
      ownerUnit_(ownerUnit),
      inGameTime_(inGameTime),
      effects_(std::move(effects)),
      additionalEffects_(std::move(additionalEffects)),
      affectedAttack_(order_.Attack),
      affectedAttackRange_(order_.AttackRange),
      coolTime_(order_.CoolTime) {}

void SpecialSkill::SetSpecialSkillStatus(const ISpecialSkillStatus& status) {
  specialSkillStatus_ = &status;
  status.SpecialAttackRate().Subscribe(
      lifetime_, [this](PartRate rate) { affectedAttack_.SetValue(Model::Attack(Attack().Value() * rate.Normalized())); });
  status.SpecialAttackDamageRangeRate().Subscribe(
      lifetime_, [this](PartRate rate) { affectedAttackRange_.SetValue(Pixel(AttackRange().Value() * rate.Normalized())); });
}

void SpecialSkill::UpdateEnabled(float specialPoint) {
  // Nothing here calls this when the cool time ends, so the caller must ask again for the skill to
  // become enabled.
  enabled_.SetValue(specialPoint >= CostPoint().Value() && !coolTime_.Value().IsInCoolTime());
}

void SpecialSkill::Execute(const ISpawnedUnitList& spawnedUnitList, Vector2 position, SkillTargetSpan targets,
                           std::span<const SpecialSkillAdditionalEffectExecutable> additionalEffects) {
  // Comes first so that a use during the cool time fails before anything is hit.
  StartCoolTime();
  Strike(*this, spawnedUnitList, targets);
  for (const auto& additionalEffect : additionalEffects) additionalEffect.Execute();
  onRequestPlayVfx_.OnNext({position, EffectSetting()});
  // Sent last, so listeners hear of the use once its hits and effects are done.
  onExecutedSpecialSkill_.OnNext();
}

DamageRequests SpecialSkill::GetDamageRequests(const IDamageable& target) const {
  return DamageRequests::Single(DamageResource::Create(ownerUnit_, DamageEffectSetting(), DamageType::SpecialSkillAttack),
                                target.DamageStatus(), calculator_.CalculateDamage(target, *this));
}

void SpecialSkill::StartCoolTime() {
  coolTime_.SetValue(coolTime_.Value().Start());
  // Drops the previous subscription, as two at once would advance the cool time twice per update.
  cooling_.Dispose();
  // The condition is tested before each step, so the subscription ends on the first update after
  // the cool time has run out.
  cooling_ = inGameTime_.OnUpdate().TakeWhile([this] { return coolTime_.Value().IsInCoolTime(); }).Subscribe(lifetime_, [this] {
    coolTime_.SetValue(coolTime_.Value().Progress(inGameTime_.DeltaTime()));
  });
}

}  // namespace Vorlan::Domain::InGame::Model
