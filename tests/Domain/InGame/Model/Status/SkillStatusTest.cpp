/*
 * Checks how the rates and amounts of a unit are derived from its status effects, buffs, ailments
 * and lost hit points. Each test adds effects to the fixture's `status_`, `buffs_` or `ailments_`
 * and reads the reactive properties of `status_`, which recalculates when one of these sources
 * changes. Effects end through the clock or through `normalAttack_`, both driven by hand. Rates
 * are compared in ten-thousandths, so 10000 means unchanged.
 */
#include "Domain/InGame/Model/Status/SkillStatus.h"
#include "Domain/InGame/Model/Status/StatusFixture.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using SkillStatusTest = StatusFixture;
using Buff = BuffDebuffType;
using enum StatusUpDownType;

int Of(const ReactiveProperty<PartRate>& rate) { return rate.Value().TenThousand(); }

TEST_F(SkillStatusTest, EachUpAndDownMovesItsOwnRatesOnly) {
  // Each rate with the kinds that may move it. DefenseUp and DefenseDown belong to both defences,
  // and a kind listed nowhere, such as BlockCountDown, must leave all these rates at 10000.
  const std::vector<std::pair<const ReactiveProperty<PartRate>*, std::set<StatusUpDownType>>> readers = {
      {&status_.AttackRate(), {AttackUp, AttackDown, PlaceAttributeAttackUp}},
      {&status_.PhysicsDefenseRate(), {DefenseUp, DefenseDown, PhysicsDefenseUp, PhysicsDefenseDown}},
      {&status_.EnergyDefenseRate(), {DefenseUp, DefenseDown, EnergyDefenseUp, EnergyDefenseDown}},
      {&status_.SpeedRate(), {SpeedUp, SpeedDown}},
      {&status_.CriticalRate(), {CriticalRateUp, CriticalRateDown}},
      {&status_.CriticalDamageRate(), {CriticalDamageRateUp, CriticalDamageRateDown}},
      {&status_.AttackAreaRate(), {AttackAreaUp, AttackAreaDown}},
      {&status_.AttackSpeedRate(), {AttackSpeedUp, AttackSpeedDown}},
      {&status_.MaxHpRate(), {HpUp, HpDown, PlaceAttributeHpUp}},
      {&status_.SpecialAttackRate(), {SpecialAttackUp, SpecialAttackDown}},
      {&status_.SpecialAttackDamageRangeRate(), {SpecialAttackDamageRangeUp, SpecialAttackDamageRangeDown}},
  };
  for (const StatusUpDownType type : EnumValues<StatusUpDownType>()) {
    if (type == None) continue;
    const auto definition = Define(type, 1500);
    status_.Add(*definition);
    for (const auto& [rate, kinds] : readers) {
      EXPECT_EQ(Of(*rate), !kinds.contains(type) ? 10000 : IsPositive(type) ? 11500 : 8500) << EnumName(type);
    }
    // The next kind has to start from unchanged rates again.
    status_.RemoveSelectAll(*definition);
  }
}

TEST_F(SkillStatusTest, StackedEffectsAddUpWithinTheBounds) {
  const auto down = Define(AttackDown, 2000, Stackable());
  status_.Add(*down);
  status_.Add(*down);
  EXPECT_EQ(Of(status_.AttackRate()), 6000);
  status_.Add(*down);
  // Three times 2000 would leave 4000, but the rate stops at 5000.
  EXPECT_EQ(Of(status_.AttackRate()), 5000);
  // Two of these exceed a 32-bit integer together, so the sum must not wrap around before the
  // upper bound of 100000 is applied.
  status_.Add(*Define(AttackUp, 2e9f));
  status_.Add(*Define(AttackUp, 2e9f));
  EXPECT_EQ(Of(status_.AttackRate()), 100000);
}

TEST_F(SkillStatusTest, ReapplyingAnEffectThatDoesNotStackRestartsItsTime) {
  const auto up = Define(SpeedUp, 1000, ForMilliseconds(1000));
  status_.Add(*up);
  // Bound to the first copy, which the second `Add` replaces. Being replaced is not an end, so
  // this count stays at zero.
  const int& endsOfReplaced = Count(status_.Effects()[0]->OnEnded());
  Pass(0.75f);
  status_.Add(*up);
  EXPECT_FALSE(status_.AddIfNotAffected(*up));
  Pass(0.75f);
  // At 1.5 seconds the first copy would have been over since 1.0; the second, added at 0.75, lasts
  // until 1.75.
  EXPECT_EQ(Of(status_.SpeedRate()), 11000);
  Pass(0.25f);
  EXPECT_EQ(Of(status_.SpeedRate()), 10000);
  EXPECT_EQ(endsOfReplaced, 0);
}

TEST_F(SkillStatusTest, AnEffectThatRanOutOrWasTakenBackIsGivenAgainIfNotAffected) {
  const auto brief = Define(SpeedUp, 1000, ForMilliseconds(500));
  const auto first = Define(AttackUp, 1000);
  const auto second = Define(DefenseUp, 1000);
  for (const auto& definition : {brief, first, second}) status_.Add(*definition);
  Pass(0.5f);
  status_.RemoveSelectAll(*first);
  // The effects before `second` have left the list, by time and by removal, and it must still be
  // recognised as held.
  EXPECT_FALSE(status_.AddIfNotAffected(*second)) << "still held after those before it left";
  EXPECT_TRUE(status_.AddIfNotAffected(*first));
  EXPECT_TRUE(status_.AddIfNotAffected(*brief));
  EXPECT_EQ(Of(status_.SpeedRate()), 11000);
  EXPECT_EQ(status_.Effects().Count(), 3);
}

TEST_F(SkillStatusTest, EffectsEndByHitsAtOnceForNoHitsAndNeverForNoTime) {
  status_.Add(*Define(AttackUp, 1, ForHits(2)));
  status_.Add(*Define(AttackUp, 10, ForHits(0)));
  status_.Add(*Define(AttackUp, 100, ForMilliseconds(0)));
  buffs_.Add(*Define(Buff::Berserk, 0, ForHits(0)));
  normalAttack_.OnNext();
  Pass(1);
  // 1 and 100 are left: the first effect has one hit to go, zero hits ended the 10 at once, and
  // zero milliseconds means no time limit.
  EXPECT_EQ(Of(status_.AttackRate()), 10101);
  normalAttack_.OnNext();
  EXPECT_EQ(Of(status_.AttackRate()), 10100);
  // Effects that are over, the buff with zero hits included, must not keep listening for attacks.
  EXPECT_EQ(normalAttack_.SubscriberCount(), 0);
}

TEST_F(SkillStatusTest, BerserkAndAilmentsCountOnceEach) {
  buffs_.Add(*Define(Buff::Berserk));
  buffs_.Add(*Define(Buff::Berserk));
  Inflict(DisorderType::Debility);
  Inflict(DisorderType::Burn);
  // Each kind counts once however often it is held, so the second Berserk adds nothing, and the
  // raise and the cut of the attack rate cancel out.
  EXPECT_EQ(Of(status_.AttackRate()), 10000);
  EXPECT_EQ(Of(status_.AttackSpeedRate()), 9000);
  EXPECT_EQ(Of(status_.ReceiveDamageRate()), 12500);

  // A reactive property hands its current value to a new subscriber, so the first notice is
  // skipped.
  const int& notices = Count(status_.SpeedRate().Skip(1));
  Inflict(DisorderType::Poison);
  // Poison touches none of these rates and must not cause a recalculation.
  EXPECT_EQ(notices, 0);
  Pass(9);
  EXPECT_EQ(Of(status_.ReceiveDamageRate()), 11500);
  EXPECT_EQ(notices, 1) << "A recalculation notifies of unchanged values too.";
}

TEST_F(SkillStatusTest, ChancesCombineAndKillerRatesAdd) {
  // Two chances of 30 % combine to 1 - 0.7 * 0.7 = 51 %, so they can never pass 100 %. Killer
  // rates are multipliers and add to the base: 10000 + 3000 + 3000.
  const std::tuple<Buff, const ReactiveProperty<PartRate>*, int> cases[] = {
      {Buff::Avoid, &status_.AvoidRate(), 5100},
      {Buff::Parry, &status_.ParryRate(), 5100},
      {Buff::CounterAttack, &status_.CounterRate(), 5100},
      {Buff::DisorderResistance, &status_.DisorderResistanceRate(), 5100},
      {Buff::DisorderedUnitKiller, &status_.DisorderedUnitKillerRate(), 16000},
      {Buff::StunUnitKiller, &status_.StunUnitKillerRate(), 16000},
      {Buff::LacerationUnitKiller, &status_.LacerationUnitKillerRate(), 16000},
      {Buff::HalfPlusHpUnitKiller, &status_.HalfPlusHpUnitKillerRate(), 16000},
  };
  for (const auto& [type, rate, expected] : cases) {
    const auto definition = Define(type, 3000, Stackable());
    buffs_.Add(*definition);
    buffs_.Add(*definition);
    EXPECT_EQ(Of(*rate), expected) << EnumName(type);
    buffs_.RemoveSelectAll(*definition);
  }
}

TEST_F(SkillStatusTest, AmountsAreTruncatedOneByOne) {
  status_.Add(*Define(AttackTargetCountUp, 19000));
  status_.Add(*Define(AttackTargetCountUp, 19000));
  status_.Add(*Define(BlockCountDown, 30000));
  // Each 1.9 is cut to 1 before adding, which gives 2; cutting the sum of 3.8 would give 3.
  EXPECT_EQ(status_.AttackTargetCountAdditional().Value(), 2);
  EXPECT_EQ(status_.BlockCountAdditional().Value(), -3);

  buffs_.Add(*Define(Buff::RelocateCostCut, 30000));
  EXPECT_EQ(status_.RelocateCostAdditional().Value(), -3);
  buffs_.Add(*Define(Buff::RelocateCostIncrease, 1500000));
  // -3 + 150 would be 147, but the amount stops at 99.
  EXPECT_EQ(status_.RelocateCostAdditional().Value(), 99);
}

TEST_F(SkillStatusTest, DefenceGrowsWithEachTenthOfHpLost) {
  buffs_.Add(*Define(Buff::DefenseUpEach10PercentHpDecrease, 100));
  // In single precision exactly 80 % is still one step.
  for (const auto& [hp, steps] : {std::pair(950.0f, 0), {899, 1}, {800, 1}, {799, 2}, {0, 10}}) {
    // Deals just the difference, so the hit points land on the listed value.
    hp_.Damage(Damage(hp_.CurrentHP().Value() - hp));
    EXPECT_EQ(Of(status_.PhysicsDefenseRate()), 10000 + steps * 100) << hp;
    EXPECT_EQ(Of(status_.EnergyDefenseRate()), 10000 + steps * 100) << hp;
  }
}

TEST_F(SkillStatusTest, AnEffectAddedDuringARecalculationIsNotLost) {
  const auto reaction = Define(SpeedUp, 1000);
  // The handler runs inside the recalculation that `HpUp` causes, and its own effect causes
  // another. `AddIfNotAffected` ends that chain, because the second time the effect is already
  // held. Without `Skip(1)` the effect would be added on subscribing, before any recalculation.
  status_.MaxHpRate().Skip(1).Subscribe(lifetime_, [&] { status_.AddIfNotAffected(*reaction); });
  status_.Add(*Define(HpUp, 1000));
  EXPECT_EQ(Of(status_.SpeedRate()), 11000);
}

TEST_F(SkillStatusTest, DisposalStopsEveryEffectSilentlyAndRefusesLateOnes) {
  status_.Add(*Define(AttackUp, 1000, ForHits(1)));
  buffs_.Add(*Define(Buff::Avoid, 1000, ForMilliseconds(500)));
  const int& ends = Count(buffs_.BuffDebuffs()[0]->OnEnded());
  status_.Dispose();
  buffs_.Dispose();
  // An effect accepted now would subscribe to hits or time with nobody left to end it.
  EXPECT_FALSE(status_.Add(*Define(AttackUp, 1000, ForHits(1))));
  EXPECT_FALSE(buffs_.Add(*Define(Buff::Parry, 1000, ForHits(1))));
  Pass(1);
  // The 500 ms have passed, yet the disposed buff reports no end.
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(normalAttack_.SubscriberCount(), 0);
  EXPECT_EQ(Of(status_.AttackRate()), 11000) << "A projectile in flight still reads its shooter's rates.";
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
