/*
 * Checks which units a skill picks as targets for a given owner, side, type, range and count. Each
 * test places units on one line and compares the answers of the active, passive and aura
 * targeting, which share the unit list but follow different rules. Many expectations also fix the
 * order of the result, which follows the unit list unless a count or a draw decides.
 */
#include "Domain/InGame/Model/Skill/SkillFixture.h"
#include "Domain/InGame/Model/Skill/SkillTargeting.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TargetType;
using enum TargetSide;

class SkillTargetingTest : public SkillFixture {
 protected:
  // Range is in pixels, 100 to a world unit. A range of 0 sets no limit, since it reaches an enemy
  // 50 units away, and a count of 0 takes everyone found.
  static SkillTargetParameter Aim(auto& owner, TargetSide side, TargetType type, float range = 0, int count = 0) {
    return {SkillTargetingUnit(owner), side, type, Pixel(range), count};
  }

  ActiveSkillTargeting active_{units, random};
  PassiveSkillTargeting passive_{units, random};
  AutoSkillDuringStateTargeting aura_{units};
};

TEST_F(SkillTargetingTest, AnActiveSkillReachesTheAirOnlyByShootingAndFortsOnlyByCharging) {
  auto& owner = Ally(0);
  auto& fort = AddFort();
  auto& air = AirEnemy(1);
  auto& ground = Enemy(50);
  const auto skill = Aim(owner, Opponent, InRange);
  EXPECT_THAT(active_.GetTargets(skill, AttackActionType::Melee, UnitType::Melee), ElementsAre(&ground));
  EXPECT_THAT(active_.GetTargets(skill, AttackActionType::Shoot, UnitType::Shooter), ElementsAre(&air, &ground));
  EXPECT_THAT(active_.GetTargets(skill, AttackActionType::Melee, UnitType::Charger), ElementsAre(&ground, &fort));
  // With the side All the active targeting finds nobody, while the passive one finds the enemies,
  // in the air too, but neither the owner nor the fort.
  EXPECT_THAT(active_.GetTargets(Aim(owner, All, InRange), AttackActionType::Shoot, UnitType::Shooter), IsEmpty());
  EXPECT_THAT(passive_.GetTargets(Aim(owner, All, InRange)), ElementsAre(&air, &ground));
}

TEST_F(SkillTargetingTest, TakesTheNearestLivingUnitsWithinRangeTiesInListOrder) {
  // The range is measured to the edge of the hit area and includes its limit: an enemy at 3 units
  // is 300 - 50 = 250 pixels away and just counts, while one at 3.01 does not.
  auto& owner = Ally(0);
  auto& atEdge = Enemy(3);  // Its hit area is 50 pixels.
  Enemy(3.01f);
  auto& first = Enemy(2);
  auto& second = Enemy(-2);
  auto& nearest = Enemy(1);
  Enemy(0).HP().Death();
  EXPECT_THAT(passive_.GetTargets(Aim(owner, Opponent, InRange, 250)), ElementsAre(&atEdge, &first, &second, &nearest));
  // Only a count sorts by distance. The two enemies at 2 and -2 are equally far, so the earlier
  // one is taken. A count above the number of candidates returns those there are.
  EXPECT_THAT(passive_.GetTargets(Aim(owner, Opponent, InRange, 250, 2)), ElementsAre(&nearest, &first));
  EXPECT_THAT(passive_.GetTargets(Aim(nearest, Opponent, InRange, 0, 9)), ElementsAre(&owner));
}

TEST_F(SkillTargetingTest, ARandomTypeDrawsItsTargetsButMarksEveryCandidate) {
  auto& owner = Ally(0);
  auto &a = Enemy(1), &b = Enemy(2), &c = Enemy(3);
  const auto skill = Aim(owner, Opponent, InRangeRandom, 0, 2);
  // The same number drawn twice still gives two different targets. The result fits swapping from
  // the front: a, b, c becomes c, b, a and then c, a, b, of which two are kept.
  random.QueueInts({2, 2});
  EXPECT_THAT(active_.GetTargets(skill, AttackActionType::Melee, UnitType::Melee), ElementsAre(&c, &a));
  EXPECT_THAT(active_.GetAllCandidateTargets(skill, AttackActionType::Melee, UnitType::Melee), ElementsAre(&a, &b, &c));
  // The aura targeting is built without a random source and refuses a random type.
  EXPECT_THROW((void)aura_.GetTargets(skill, {}), Failure);
}

TEST_F(SkillTargetingTest, LeavesOutTheOwnerTheUnarmedAndTheUnblocked) {
  auto &owner = Ally(0), &tank = Ally(1, UnitType::Tank), &other = Ally(2);
  auto &melee = Enemy(1), &air = AirEnemy(2);
  owner.BlockStatus().TryAddBlockUnit(melee);
  EXPECT_THAT(passive_.GetTargets(Aim(owner, Companion, InRangeWithoutSelf)), ElementsAre(&tank, &other));
  // The tank is left out as a unit with attack range 0, while the owner stays in. On the enemy
  // side the melee enemy drops out even as the owner.
  EXPECT_THAT(passive_.GetTargets(Aim(owner, Companion, InRangeWithoutAttackRange0)), ElementsAre(&owner, &other));
  EXPECT_THAT(passive_.GetTargets(Aim(owner, Companion, InRangeWithoutSelfAndAttackRange0)), ElementsAre(&other));
  EXPECT_THAT(passive_.GetTargets(Aim(melee, Companion, InRangeWithoutAttackRange0)), ElementsAre(&air));
  EXPECT_THAT(passive_.GetTargets(Aim(owner, Opponent, Block)), ElementsAre(&melee));
  EXPECT_THAT(passive_.GetTargets(Aim(air, Companion, Self)), ElementsAre(&air));
}

// Self needs the target side to be the owner's own, and Block fails for companions of either side.
// A type meant for gimmicks is refused by an aura.
TEST_F(SkillTargetingTest, RefusesATypeThatMakesNoSenseForTheSide) {
  auto& ally = Ally(0);
  auto& enemy = Enemy(1);
  EXPECT_THAT([&] { (void)passive_.GetTargets(Aim(ally, Opponent, Self)); },
              Testing::FailsWith("- Self,  isOwnerAlly==true, isTargetAlly==false"));
  EXPECT_THROW((void)passive_.GetTargets(Aim(ally, Companion, Block)), Failure);
  EXPECT_THROW((void)passive_.GetTargets(Aim(enemy, Companion, Block)), Failure);
  EXPECT_THROW((void)aura_.GetTargets(Aim(ally, Companion, AllByGimmick), {}), Failure);
}

TEST_F(SkillTargetingTest, ARelocatingAllyEscapesSelfAndAurasButNotARange) {
  auto& owner = Ally(0);
  StartRelocating(owner);
  EXPECT_THAT(passive_.GetTargets(Aim(owner, Companion, Self)), IsEmpty());
  EXPECT_THAT(aura_.GetTargets(Aim(owner, Companion, InRange), {}), IsEmpty());
  EXPECT_THAT(passive_.GetTargets(Aim(owner, Companion, InRange)), ElementsAre(&owner));
}

// Only one place is free, and the ally already covered keeps it although another stands nearer.
// SelectNotTarget names those who must lose the effect; at 9 units the covered ally is out of
// range, and the place goes to the nearer one.
TEST_F(SkillTargetingTest, AnAuraKeepsWhomItCoversUntilTheyLeaveItsRange) {
  auto &owner = Ally(0), &nearer = Ally(1), &covered = Ally(2);
  const auto skill = Aim(owner, Companion, InRangeWithoutSelf, 300, 1);
  const SkillTargets affected = {&covered};
  EXPECT_THAT(aura_.GetTargets(skill, affected), ElementsAre(&covered));
  EXPECT_THAT(aura_.SelectNotTarget(skill, affected), IsEmpty());

  covered.Placement().Move({9, 0});
  EXPECT_THAT(aura_.SelectNotTarget(skill, affected), ElementsAre(&covered));
  EXPECT_THAT(aura_.GetTargets(skill, affected), ElementsAre(&nearer));
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
