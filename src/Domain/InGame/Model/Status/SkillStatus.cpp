/*
 * Turns what acts on a unit into the multipliers, chances and counts that its readers watch.
 * Bonuses are summed in parts per ten thousand and pass `Multiplier` once, so they add up instead
 * of compounding. Buffs, ailments and held ups and downs trigger a full pass, while HP and unit
 * counts refresh just the values they feed. Since each result notifies at once, a listener can run
 * in the middle of `Recalculate` and still see the old state of the values that come later.
 */
#include "Domain/InGame/Model/Status/SkillStatus.h"

#include <cmath>

#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

constexpr int MaxRelocateCostAdditional = 99;

/// The multiplier for a bonus in parts per ten thousand.
PartRate Multiplier(std::int64_t bonus) {
  // A bonus of 2500 gives 12500, a multiplier of 1.25. A bonus of -7000 gives 3000, which is
  // raised to the lower bound of 5000, or 0.5.
  const auto rate =
      std::clamp<std::int64_t>(PartRate::One.TenThousand() + bonus, SkillStatus::DownRateLimit, SkillStatus::UpRateLimit);
  return PartRate::CreateTenThousand(static_cast<float>(rate));
}

/// Adds up the effects whose value is a plain amount, each truncated on its own.
template <class Effects, class Kind, class ValueOf>
int NetAmount(const Effects& effects, Kind more, Kind less, ValueOf valueOf) {
  double amount = 0;
  for (const auto& effect : effects) {
    // Truncating before adding means that two effects of 1.5 count as 1 + 1 = 2, not 3. Effects of
    // neither type are passed over.
    const float whole = std::trunc(std::invoke(valueOf, effect).Normalized());
    if (effect->Type() == more) amount += whole;
    if (effect->Type() == less) amount -= whole;
  }
  return NearestInt(amount);
}

}  // namespace

SkillStatus::SkillStatus(IUniqueUnitIndex uniqueUnitIndex, const IInGameTime& inGameTime, const ISpawnedUnitList& spawnedUnitList,
                         const IEndConditionCountDetector& endConditionCountDetector, const IGameHp& gameHp,
                         const IBuffDebuffStatus& buffDebuffStatus, const IStatusCondition& statusCondition)
    : detector_(endConditionCountDetector),
      gameHp_(gameHp),
      buffs_(buffDebuffStatus),
      statusCondition_(statusCondition),
      unitCountBonus_(uniqueUnitIndex, inGameTime, spawnedUnitList, buffDebuffStatus) {
  // Gives each value its first state before the subscriptions below; from then on values change
  // only through them.
  Recalculate();

  statusCondition.OnChangedCondition().Subscribe(lifetime_, [this](const StatusConditionResult& result) {
    // Of the ailments, the formulas read just the disorders `Burn` and `Debility`, so other
    // conditions need no full pass.
    if (IsInStatusUpDown(result.Type)) Recalculate();
  });
  buffs_.OnChanged().Subscribe(lifetime_, [this] { Recalculate(); });
  held_.OnChanged().Subscribe(lifetime_, [this] { Recalculate(); });
  // HP enters the formulas only through `CalculateDefenseRateByEach10PercentHpDecrease`, a term of
  // both defenses. It depends on the HP rate, so a new maximum matters as much as a new current
  // value.
  gameHp.OnChangedMaxHp().Subscribe(lifetime_, [this] { RecalculateDefenses(); });
  gameHp.OnChanged().Subscribe(lifetime_, [this] { RecalculateDefenses(); });

  // These are the three values with an `InField` term. A new formula that uses `InField` must be
  // refreshed here too, or it goes stale when units come and go.
  const auto onFieldChanged = [this] {
    RecalculateAttack();
    RecalculateSpecialAttack();
    RecalculatePhysicsDefense();
  };
  spawnedUnitList.GetAllyList().ObserveCountChanged().Subscribe(lifetime_, onFieldChanged);
  spawnedUnitList.GetEnemyList().ObserveCountChanged().Subscribe(lifetime_, onFieldChanged);

  unitCountBonus_.OnAttackInRangeChanged().Subscribe(lifetime_, [this] { RecalculateAttack(); });
  // The defense bonus in range is part of `CommonDefense`, so physics and energy both need it; the
  // attack bonus feeds `attackRate_` alone.
  unitCountBonus_.OnDefenseInRangeChanged().Subscribe(lifetime_, [this] { RecalculateDefenses(); });
}

void SkillStatus::Dispose() {
  // Disposing `held_` closes its change signal as well, so terminating the effects starts no
  // recomputation.
  held_.Dispose();
  unitCountBonus_.Dispose();
  lifetime_.End();
}

// A listener may change the inputs (a new maximum HP can trigger a skill), so each value is computed only when its turn comes.
void SkillStatus::Recalculate() {
  using enum StatusUpDownType;
  counterRate_.SetValueAndForceNotify(Chance(BuffDebuffType::CounterAttack));
  avoidRate_.SetValueAndForceNotify(Chance(BuffDebuffType::Avoid));
  parryRate_.SetValueAndForceNotify(Chance(BuffDebuffType::Parry));
  RecalculateAttack();
  // `Berserk` and `Debility` contribute fixed amounts to the same sum as the held effects, so they
  // can offset each other before the bounds are applied.
  attackSpeedRate_.SetValueAndForceNotify(Multiplier(Net(AttackSpeedUp, AttackSpeedDown) +
                                                     While(BuffDebuffType::Berserk, Berserk::AttackSpeedUpRate) -
                                                     While(DisorderType::Debility, Debility::AttackSpeedDownRate)));
  attackAreaRate_.SetValueAndForceNotify(Multiplier(Net(AttackAreaUp, AttackAreaDown)));
  attackTargetCountAdditional_.SetValueAndForceNotify(NetCount(AttackTargetCountUp, AttackTargetCountDown));
  receiveDamageRate_.SetValueAndForceNotify(Multiplier(While(BuffDebuffType::Berserk, Berserk::ReceiveDamageUpRate) +
                                                       While(DisorderType::Burn, Burn::ReceiveDamageUpRate)));
  RecalculateDefenses();
  maxHpRate_.SetValueAndForceNotify(Multiplier(Sum(PlaceAttributeHpUp) + Net(HpUp, HpDown)));
  criticalRate_.SetValueAndForceNotify(Multiplier(Net(CriticalRateUp, CriticalRateDown)));
  criticalDamageRate_.SetValueAndForceNotify(Multiplier(Net(CriticalDamageRateUp, CriticalDamageRateDown)));
  speedRate_.SetValueAndForceNotify(Multiplier(Net(SpeedUp, SpeedDown)));
  RecalculateSpecialAttack();
  specialAttackDamageRangeRate_.SetValueAndForceNotify(Multiplier(Net(SpecialAttackDamageRangeUp, SpecialAttackDamageRangeDown)));
  blockCountAdditional_.SetValueAndForceNotify(NetCount(BlockCountUp, BlockCountDown));
  disorderResistanceRate_.SetValueAndForceNotify(Chance(BuffDebuffType::DisorderResistance));
  relocateCostAdditional_.SetValueAndForceNotify(RelocateCost());
  // Without such a buff the sum is 0 and the multiplier stays at `One`. Several buffs of the type
  // add up.
  disorderedUnitKillerRate_.SetValueAndForceNotify(Multiplier(buffs_.Sum(BuffDebuffType::DisorderedUnitKiller)));
  stunUnitKillerRate_.SetValueAndForceNotify(Multiplier(buffs_.Sum(BuffDebuffType::StunUnitKiller)));
  lacerationUnitKillerRate_.SetValueAndForceNotify(Multiplier(buffs_.Sum(BuffDebuffType::LacerationUnitKiller)));
  halfPlusHpUnitKillerRate_.SetValueAndForceNotify(Multiplier(buffs_.Sum(BuffDebuffType::HalfPlusHpUnitKiller)));
  RecalculateDebuffDisablers();
}

void SkillStatus::RecalculateAttack() {
  using enum StatusUpDownType;
  // All terms share one sum: 3000 from held effects and 2000 from companions give 1.5, not 1.3 x
  // 1.2 = 1.56. The bounds apply to the total, so a large bonus can be partly lost at the limit
  // yet still absorb a later penalty.
  attackRate_.SetValueAndForceNotify(Multiplier(
      Net(AttackUp, AttackDown) + Sum(PlaceAttributeAttackUp) +
      unitCountBonus_.InField(BuffDebuffType::AttackUpForFieldUnitCount) + unitCountBonus_.AttackInRange() +
      While(BuffDebuffType::Berserk, Berserk::AttackUpRate) - While(DisorderType::Debility, Debility::AttackDownRate)));
}

void SkillStatus::RecalculateSpecialAttack() {
  using enum StatusUpDownType;
  specialAttackRate_.SetValueAndForceNotify(Multiplier(
      Net(SpecialAttackUp, SpecialAttackDown) + unitCountBonus_.InField(BuffDebuffType::SpecialAttackUpForFieldUnitCount)));
}

void SkillStatus::RecalculatePhysicsDefense() {
  using enum StatusUpDownType;
  // Companions on the field raise only this defense; those in range raise both through
  // `CommonDefense`.
  physicsDefenseRate_.SetValueAndForceNotify(
      Multiplier(CommonDefense() + Net(PhysicsDefenseUp, PhysicsDefenseDown) +
                 unitCountBonus_.InField(BuffDebuffType::PhysicsDefenseUpForFieldUnitCount)));
}

void SkillStatus::RecalculateDefenses() {
  using enum StatusUpDownType;
  // Physics notifies its listeners before the energy defense is computed, so the latter already
  // reflects whatever they changed.
  RecalculatePhysicsDefense();
  energyDefenseRate_.SetValueAndForceNotify(Multiplier(CommonDefense() + Net(EnergyDefenseUp, EnergyDefenseDown)));
}

void SkillStatus::RecalculateDebuffDisablers() {
  DebuffDisablerList disablers;
  for (const auto& held : buffs_.BuffDebuffs()) {
    // The list shares ownership of the running copies. It is rebuilt in the order of holding, and
    // a buff that was removed drops out with the full pass that its removal triggers.
    if (auto disabler = std::dynamic_pointer_cast<const DebuffDisabler>(held)) disablers.push_back(std::move(disabler));
  }
  debuffDisablers_.SetValueAndForceNotify(std::move(disablers));
}

std::int64_t SkillStatus::Sum(StatusUpDownType type) const {
  std::int64_t sum = 0;
  for (const auto& held : held_.Items()) {
    if (held->Type() == type) sum += held->EffectValue().TenThousand();
  }
  return sum;
}

// Counts `rate` once however many effects of the type are held, unlike `Sum`, which grows with
// each copy.
std::int64_t SkillStatus::While(BuffDebuffType type, PartRate rate) const { return buffs_.Exists(type) ? rate.TenThousand() : 0; }

std::int64_t SkillStatus::While(DisorderType type, PartRate rate) const {
  return statusCondition_.HasDisorder(type) ? rate.TenThousand() : 0;
}

std::int64_t SkillStatus::CommonDefense() const {
  return Net(StatusUpDownType::DefenseUp, StatusUpDownType::DefenseDown) + unitCountBonus_.DefenseInRange() +
         CalculateDefenseRateByEach10PercentHpDecrease();
}

std::int64_t SkillStatus::CalculateDefenseRateByEach10PercentHpDecrease() const {
  // Only full tenths of lost HP count: at a rate of 0.75 the loss is 2.5 tenths, so 2 steps, and
  // buffs worth 500 together yield 1000. The lower limit keeps a rate above 1 from turning the
  // bonus into a penalty.
  const float steps = std::max(0.0f, std::floor((1 - gameHp_.Rate()) * 10));
  return buffs_.Sum(BuffDebuffType::DefenseUpEach10PercentHpDecrease) * static_cast<int>(steps);
}

PartRate SkillStatus::Chance(BuffDebuffType type) const {
  // Treats the effects as independent tries and multiplies their chances to fail: 0.3 and 0.2 give
  // 1 - 0.7 x 0.8 = 0.44, not 0.5. With none held the product stays 1 and the chance is 0; a
  // single value of 1 makes it certain.
  float allFail = 1;
  for (const auto& held : buffs_.BuffDebuffs()) {
    if (held->Type() == type) allFail *= 1 - held->Value().Normalized();
  }
  return PartRate::CreateNormalize(std::clamp(1 - allFail, 0.0f, 1.0f));
}

int SkillStatus::NetCount(StatusUpDownType up, StatusUpDownType down) const {
  // The result is negative when the downs outweigh the ups.
  return NetAmount(held_.Items(), up, down, &IStatusUpDown::EffectValue);
}

int SkillStatus::RelocateCost() const {
  // Only the upper side is limited: increases of 120 against cuts of 10 leave 110, which becomes
  // 99, while cuts that outweigh the increases give a negative addition.
  return std::min(MaxRelocateCostAdditional, NetAmount(buffs_.BuffDebuffs(), BuffDebuffType::RelocateCostIncrease,
                                                       BuffDebuffType::RelocateCostCut, &IBuffDebuff::Value));
}

}  // namespace Vorlan::Domain::InGame::Model
