/*
 * Turns the current values of an attacker and a target into one hit. The calculators at the end
 * share the helpers above them: attack is set against defence, the result is scaled by the
 * target's receive rate and a random spread, and a critical roll may multiply it. Normal attacks
 * and active skills also add killer bonuses to the attack rate, while special skills bring an
 * attack value of their own. The spread is drawn before the critical roll, so swapping the two
 * changes what a given random sequence produces.
 */
#include "Domain/InGame/Model/Combat/DamageCalculator.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Core/Math.h"
#include "Core/Random.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/SkillStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

constexpr float AttackCoefficient = 0.5f;
constexpr float DefenseCoefficient = 0.3f;
// The rate that changes nothing. Subtracting it from a full rate leaves only the bonus, which can
// then be added to other bonuses.
constexpr int Unchanged = PartRate::One.TenThousand();

float DefenseAgainst(AttackPowerType power, const IUnitDamageStatus& target) {
  const auto& defense = power == AttackPowerType::Physical ? target.AffectedPhysicsDefense() : target.AffectedEnergyDefense();
  return defense.Value().Value();
}

/// Attack against defence. `extraRate` joins the skills' attack rate, in parts per ten thousand; the ignored share of the defence
/// turns that share of the attack into unopposed damage.
float RawDamage(const IUnitAttackStatus& status, std::int64_t extraRate, PartRate ignoreDefense,
                const IUnitDamageStatus& target) {
  // Rates add up instead of multiplying: 12000 from skills and 3000 extra make 15000, or 1.5 times
  // the attack, if the limits allow it. The sum is 64 bits wide so that it cannot overflow before
  // the clamp.
  const std::int64_t sum = status.AttackSkillStatus().AttackRate().Value().TenThousand() + extraRate;
  const auto rate =
      PartRate::CreateTenThousand(static_cast<float>(Clamp(sum, SkillStatus::DownRateLimit, SkillStatus::UpRateLimit)));
  // Starts from the plain attack, because the rate already holds the skills' attack rate. The
  // affected attack would count it twice.
  const float attack = status.Attack().Value() * rate.Normalized() * AttackCoefficient;
  const float defense = DefenseAgainst(status.AttackPowerType(), target) * DefenseCoefficient;
  const float ignored = Clamp01(ignoreDefense.Normalized());
  // With attack 100, defence 30 and a quarter ignored, this gives 25 + 0.75 * 70 = 77.5. Against
  // defence 200 the opposed part stops at zero and the ignored part still deals 25.
  return ignored * attack + std::max(0.0f, (1 - ignored) * (attack - defense));
}

float Received(float raw, const IUnitDamageStatus& target, IRandomModule& random) {
  return raw * target.ReceiveDamageRate().Value().Normalized() * random.Range(1.0f, 1.05f);
}

/// A unit without a critical chance of its own does not get the second one either.
bool RollCritical(const CriticalStatus& status, IRandomModule& random, std::optional<PartRate> secondChance = std::nullopt) {
  // The lowest draw is 1, so a chance of 0 never wins, and a chance of 2500 wins on the draws 1 to
  // 2500.
  const auto rolls = [&random](PartRate chance) { return random.Range(1, 10001) <= chance.TenThousand(); };
  const PartRate chance = status.GetAffectedCriticalRate();
  // The second chance is drawn only after the first has failed. Chances of 20% and 10% together
  // give 1 - 0.8 * 0.9 = 28%, not 30%.
  return chance.Normalized() > 0 && (rolls(chance) || (secondChance && rolls(*secondChance)));
}

// The critical rate is the whole multiplier, not a bonus on top: 1.5 turns 80 into 120.
// CriticalStatus keeps it at 1 or above.
CalculationResult Hit(float amount, bool isCritical, const CriticalStatus& status) {
  return {Damage(isCritical ? status.GetAffectedCriticalDamageRate().Normalized() * amount : amount), isCritical};
}

// One killer buff: the buff the attacker must have, the getter of its rate, and the test that the
// target must pass.
struct Killer {
  BuffDebuffType Buff;
  const ReactiveProperty<PartRate>& (IDisorderKiller::*Rate)() const;
  bool (*Applies)(const ISkillEffectable& target);
};

// Calculate walks this table, so a new killer needs only a row here. Rows are tested
// independently, and a target that passes several tests collects several bonuses. Exactly half the
// hit points still counts as half plus.
constexpr Killer Killers[] = {
    {BuffDebuffType::DisorderedUnitKiller, &IDisorderKiller::DisorderedUnitKillerRate,
     [](const ISkillEffectable& target) { return !target.StatusCondition().Disorders().IsEmpty(); }},
    {BuffDebuffType::StunUnitKiller, &IDisorderKiller::StunUnitKillerRate,
     [](const ISkillEffectable& target) { return target.StatusCondition().HasDisorder(DisorderType::Stun); }},
    {BuffDebuffType::LacerationUnitKiller, &IDisorderKiller::LacerationUnitKillerRate,
     [](const ISkillEffectable& target) { return target.StatusCondition().HasDisorder(DisorderType::Laceration); }},
    {BuffDebuffType::HalfPlusHpUnitKiller, &IDisorderKiller::HalfPlusHpUnitKillerRate,
     [](const ISkillEffectable& target) { return target.DamageStatus().HP().Rate() >= 0.5f; }},
};

}  // namespace

PartRate AdditionalKillerRateCalculator::Calculate(const IAttackable& attacker, const IUnitDamageStatus& target) const {
  const auto* unit = history_.FindInHistory(attacker.AttackerUniqueIndex());
  // An attacker that the history does not know gets no bonus, and the attack goes on without one.
  if (!unit) return PartRate::Zero;
  int sum = 0;
  for (const auto& killer : Killers) {
    if (!unit->BuffDebuffStatus().Exists(killer.Buff)) continue;
    const auto* victim = units_.Find(target.UnitIndex());
    // The target must still be among the spawned units to count. Rates of 12000 and 11500 add 2000
    // and 1500, so 3500 in all; a rate below one whole takes away.
    if (victim && killer.Applies(*victim)) sum += (unit->SkillStatus().*killer.Rate)().Value().TenThousand() - Unchanged;
  }
  return PartRate::CreateTenThousand(static_cast<float>(sum));
}

CalculationResult DamageCalculator::Calculate(const IUnitDamageStatus& target) const {
  const auto& status = attacker_.AttackStatus();
  const auto bonus = [&](AdditionalAttackType type) {
    // For other attacks the zero adds nothing to the rate, ignores no defence and makes the second
    // critical roll fail.
    return isNormalAttack_ ? status.AdditionalAttackParameters().GetValue(type) : PartRate::Zero;
  };
  const auto extraRate =
      std::int64_t{bonus(AdditionalAttackType::AttackUp).TenThousand()} + killer_.Calculate(attacker_, target).TenThousand();
  const float amount =
      Received(RawDamage(status, extraRate, bonus(AdditionalAttackType::IgnoreDefense), target), target, random_);
  const auto& critical = status.CriticalStatus();
  return Hit(amount, RollCritical(critical, random_, bonus(AdditionalAttackType::CriticalRateUp)), critical);
}

CalculationResult ActiveSkillDamageCalculator::CalculateDamage(const IDamageable& target, const IActiveSkill& activeSkill) const {
  const auto& receiver = target.DamageStatus();
  const auto& owner = activeSkill.OwnerUnit();
  const auto& status = owner.AttackStatus();
  // The skill's damage rate is a full rate, so one whole comes off before it joins the sum: 15000
  // adds 5000, which with an attack rate of 12000 makes 17000.
  const auto extraRate =
      std::int64_t{activeSkill.DamageRate().TenThousand()} - Unchanged + killer_.Calculate(owner, receiver).TenThousand();
  const float amount = Received(RawDamage(status, extraRate, activeSkill.DefenseIgnoreRate(), receiver), receiver, random_);
  const auto& critical = status.CriticalStatus();
  // A sure critical skips the roll and so uses up no random number.
  return Hit(amount, activeSkill.IsCritical() || RollCritical(critical, random_), critical);
}

CalculationResult SpecialSkillDamageCalculator::CalculateDamage(const IDamageable& target,
                                                                const ISpecialSkill& specialSkill) const {
  const auto& receiver = target.DamageStatus();
  const float attack = specialSkill.AffectedAttack().Value().Value() * AttackCoefficient;
  const float defense = DefenseAgainst(specialSkill.AttackPowerType(), receiver) * DefenseCoefficient;
  const float amount = Received(attack - defense, receiver, random_);
  // The owner supplies only the critical values; attack and power type come from the skill.
  const auto& critical = specialSkill.OwnerUnit().AttackStatus().CriticalStatus();
  return Hit(amount, RollCritical(critical, random_), critical);
}

}  // namespace Vorlan::Domain::InGame::Model
