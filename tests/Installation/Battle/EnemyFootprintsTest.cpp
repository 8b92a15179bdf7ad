/*
 * Checks that the flat rows of enemy data kept beside the enemy list agree with that list, and
 * that target scans give the same answer as a plain walk over the enemies. A shared crowd is put
 * into the plan before the battle starts, and a shared comparison goes through list and rows
 * together. The first test runs that comparison inside the list's own add and remove notices as
 * well as between steps. The second works out the expected targets itself for several ranges.
 */
#include "Domain/InGame/Model/Skill/SkillTargeting.h"
#include "Domain/InGame/Model/Unit/EnemyFootprints.h"
#include "Installation/Battle/SystemsFixture.h"

namespace Vorlan::Testing {
namespace {

using Domain::Skill::Model::TargetSide;
using Domain::Skill::Model::TargetType;

class EnemyFootprintsTest : public SystemsFixture {
 protected:
  // Keeps the hero's attacks from thinning the crowd, so that the counts below depend on Kill and
  // on arrivals at the bastion.
  static constexpr float Unkillable = 1e9f;

  /// Walkers of three speeds and sizes, a flier whose body floats above its ground point, and three more that arrive later.
  void AddCrowd() {
    AddAtOnce({.OrderId = 1, .HP = Unkillable, .HitRange = 0, .Speed = 1});
    AddAtOnce({.OrderId = 2, .HP = Unkillable, .HitRange = 30, .Speed = 2});
    AddAtOnce({.OrderId = 3, .HP = Unkillable, .HitRange = 60, .Speed = 0.5f});
    AddAtOnce({.OrderId = 4,
               .Action = AttackActionType::Shoot,
               .Move = GroundOrAir::Air,
               .HP = Unkillable,
               .HitRange = 40,
               .Speed = 1.5f});
    // The first comes at 0.5 s and the others 0.7 s apart, at 1.2 s and 1.9 s; with the four above
    // that makes seven enemies.
    plan.Waves.Add(1,
                   {.OrderId = 5, .HP = Unkillable, .Speed = 1.2f, .SpawnLimit = 3, .SpawnInterval = 700, .ConditionValue = 500});
  }

  const ISpawnedUnitList& Field() { return Get<ISpawnedUnitList>(); }

  /// Row by row, the enemy of the list at that place, its body where the enemy's own is, and its kind.
  void ExpectInStep() {
    const auto& list = Field().GetEnemyList().Items();
    const EnemyFootprints& rows = Field().GetEnemyFootprints();
    // The loop indexes the rows by the list's size, so a difference in size has to stop the
    // comparison here.
    ASSERT_EQ(rows.Size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const IEnemyUnit& enemy = *list[i];
      const EnemyFootprint& row = rows[i];
      // Compares addresses, so two rows in swapped order fail even if the enemies are alike.
      EXPECT_EQ(row.Unit, &enemy) << "row " << i;
      EXPECT_EQ(row.Body, enemy.BodyArea()) << "row " << i;
      EXPECT_EQ(row.Body.Position(), enemy.BodyArea().Position()) << "row " << i;
      EXPECT_EQ(row.MoveType, enemy.MoveType());
      EXPECT_EQ(row.AttackActionType, enemy.AttackActionType());
      EXPECT_EQ(row.IsNamed, enemy.IsNamed());
    }
  }
};

TEST_F(EnemyFootprintsTest, KeepStepWithTheEnemyListThroughArrivalsDeparturesAndKnockBacks) {
  AddCrowd();
  Start();
  // Those who hear of a change find the rows changed already.
  int reports = 0;
  const auto check = [&](const auto&) {
    ExpectInStep();
    ++reports;
  };
  // Subscribed after Start, so the four enemies already standing are not among the reports.
  Field().GetEnemyList().ObserveAdd().Subscribe(lifetime, check);
  Field().GetEnemyList().ObserveRemove().Subscribe(lifetime, check);

  Run(1.5f);
  ExpectInStep();
  // Four from the start plus those of 0.5 s and 1.2 s; the third latecomer is still due.
  EXPECT_EQ(Field().GetEnemyList().Count(), 6);

  Enemy(1).Kill();
  ExpectInStep();

  const float before = XOf(Enemy(0));
  Give(Enemy(0), EffectType::KnockBack);
  Run(0.25f);
  EXPECT_LT(XOf(Enemy(0)), before);
  ExpectInStep();

  Run(8);
  EXPECT_TRUE(Enemy(3).IsDespawned()) << "the flier reached the bastion";
  ExpectInStep();
  // Seven enemies appear in all, so those no longer in the list have left; with five remaining,
  // the reports would be 3 + 2.
  EXPECT_EQ(reports, 3 + (7 - Field().GetEnemyList().Count())) << "three arrivals, and each departure";
}

TEST_F(EnemyFootprintsTest, GiveTheCandidatesOfAScanOverTheEnemiesThemselves) {
  AddCrowd();
  const int owner = AddHero({.Type = UnitType::Shooter}, {4, 0.3f});
  Start();
  Run(2.4f);
  Enemy(5).Kill();
  ASSERT_EQ(Field().GetEnemyList().Count(), 6);

  PassiveSkillTargeting passive(Get<ISpawnedUnitList>(), random);
  ActiveSkillTargeting active(Get<ISpawnedUnitList>(), random);
  const BodyArea& from = Ally(owner).BodyArea();
  for (const int range : {0, 50, 120, 200, 260, 400}) {
    const SkillTargetParameter aim(SkillTargetingUnit(Ally(owner)), TargetSide::Opponent, TargetType::InRange, Pixel(range), 0);
    SkillTargets all;
    SkillTargets ground;
    for (IEnemyUnit* enemy : Field().GetEnemyList()) {
      // A range of 0 means no limit and takes in the whole field; the others count from the
      // owner's body to the enemy's body.
      if (range != 0 && !from.Reaches(enemy->BodyArea(), Pixel(range))) continue;
      all.push_back(enemy);
      if (IsGround(enemy->MoveType())) ground.push_back(enemy);
    }
    EXPECT_EQ(passive.GetTargets(aim), all) << range << " px";
    EXPECT_EQ(active.GetAllCandidateTargets(aim, AttackActionType::Shoot, UnitType::Shooter), all) << range << " px";
    // A melee attack cannot choose the flier, while the shooter's candidates above include it.
    EXPECT_EQ(active.GetAllCandidateTargets(aim, AttackActionType::Melee, UnitType::Melee), ground) << range << " px";
  }
}

}  // namespace
}  // namespace Vorlan::Testing
