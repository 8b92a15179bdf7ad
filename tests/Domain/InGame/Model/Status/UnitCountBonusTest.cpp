/*
 * Checks the bonuses a unit gets for the number of other units around it. Skill orders are applied
 * to a bearer, units are then added, moved or removed, and `Bonuses` reads the resulting rates.
 * Changes in the field count show at once, whereas movement shows after time has passed.
 */
#include "Domain/InGame/Model/Skill/SkillFixture.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/UnitCountBonus.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using UnitCountBonusTest = SkillFixture;

/// The attack, special attack, physical and energy defence bonuses.
std::array<int, 4> Bonuses(const ISkillEffectable& unit) {
  const ISkillStatus& status = unit.SkillStatus();
  // The base of 10000 is taken off, so no bonus reads as zero.
  const auto of = [](const ReactiveProperty<PartRate>& rate) { return rate.Value().TenThousand() - 10000; };
  return {of(status.AttackRate()), of(status.SpecialAttackRate()), of(status.PhysicsDefenseRate()),
          of(status.EnergyDefenseRate())};
}

TEST_F(UnitCountBonusTest, FieldBonusesFollowTheBearersOwnSideAtOnce) {
  auto &bearer = Ally(0), &leaver = Ally(1);
  Apply(bearer, Order(EffectType::AttackUpForFieldUnitCount, 500));
  Apply(bearer, Order(EffectType::SpecialAttackUpForFieldUnitCount, 50));
  Apply(bearer, Order(EffectType::PhysicsDefenseUpForFieldUnitCount, 5));
  Ally(2);
  Enemy(1);
  // Two others count, one of them placed after the orders: the bearer itself and the enemy do not,
  // so 500 becomes 1000.
  EXPECT_EQ(Bonuses(bearer), (std::array{1000, 100, 10, 0}));
  units.RemoveAlly(leaver);
  EXPECT_EQ(Bonuses(bearer), (std::array{500, 50, 5, 0}));
}

TEST_F(UnitCountBonusTest, RangeBonusesFollowMovementWhileOneIsHeld) {
  auto &bearer = Ally(0), &walker = Ally(4.5f);  // The edge of its hit area is just within the short range.
  Ally(8);
  Apply(bearer, Order(EffectType::AttackUpForUnitCountInShortRange, 100));
  EXPECT_EQ(Bonuses(bearer), (std::array{100, 0, 0, 0}));
  Apply(bearer, Order(EffectType::DefenseUpForUnitCountInLongRange, 10));
  Pass(0.25f);
  // The unit at 8 is beyond the short range but within the long one, so attack counts one unit and
  // both defences count two.
  EXPECT_EQ(Bonuses(bearer), (std::array{100, 0, 20, 20}));

  walker.Placement().Move({4.6f, 0});
  Pass(0.25f);
  EXPECT_EQ(Bonuses(bearer), (std::array{0, 0, 20, 20}));
  // Removing changes the list, hence the loop over a snapshot.
  for (const auto& buff : bearer.BuffDebuffStatus().BuffDebuffs().Snapshot()) bearer.BuffDebuffStatus().Remove(*buff);
  EXPECT_EQ(Bonuses(bearer), (std::array{0, 0, 0, 0}));
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
