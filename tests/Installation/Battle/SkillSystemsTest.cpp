/*
 * Tests skills inside a running battle: active ones that fire by themselves, special ones aimed at
 * a point, repeating automatic ones, auras held over those in range, and gimmicks that touch whole
 * sides. The skills are written into the plan before the start, under the number given for the
 * hero or the id given to the enemy. Most bearers are idle, so a change in attack or hit points
 * can be put down to the skill.
 */
#include "Domain/InGame/UseCase/Skill/ConditionalSkillExecutors.h"
#include "Domain/InGame/UseCase/Spawn/Despawning.h"
#include "Installation/Battle/SystemsFixture.h"

namespace Vorlan::Testing {
namespace {

// Adds the full attack once more: 1000 becomes 2000, and an enemy's 200 becomes 400.
const SkillEffectOrder DoubleAttack{EffectType::AttackUp, PartRate::One};

class SkillSystemsTest : public SystemsFixture {
 protected:
  /// An ally that does nothing but bear skills.
  int AddIdler(Vector2 at, UnitType type = UnitType::Melee) {
    // With no attack range, search range or block level the unit neither strikes nor holds anyone,
    // so it does not disturb the figures.
    return AddHero({.Type = type, .AttackRange = 0, .BlockLevel = 0, .SearchRange = 0}, at);
  }
  // The count caps how many units the aura holds at once; left at 0, it still reaches the
  // companion in the relocation test.
  static AutoSkillOrder Aura(TargetSide side, int targetCount = 0) {
    return {.Range = Pixel(300),
            .TargetSide = side,
            .TargetType = TargetType::InRangeWithoutSelf,
            .TargetValue = targetCount,
            .ConditionType = ConditionType::Exists,
            .Effects = {DoubleAttack}};
  }
};

TEST_F(SkillSystemsTest, AReadyActiveSkillFiresByItselfOnceItHasATargetAndTheSwitchIsOn) {
  plan.Skills.Active[AddIdler({3, 1})] = {
      .Range = Pixel(150), .CoolTime = PartRate::CreateNormalize(60), .DamageRate = PartRate::One, .AttackContinuousCount = 1};
  AddAtOnce({.HP = Sturdy});
  Start();
  const auto& starts = Record(Ally(0).ActiveSkill()->OnStart());
  Run(1.5f);
  EXPECT_TRUE(Ally(0).ActiveSkill()->Enabled().Value());
  // The skill is ready but has not fired. With the switch off it stays silent for another second,
  // although the enemy keeps walking nearer.
  Get<SkillAutoMode>().ChangeTo(false);
  Run(1);
  EXPECT_THAT(starts, IsEmpty());

  // The start of the skill does not wait for play, but its hit does: the enemy loses nothing until
  // the mode is Play again.
  battle->SetMode(InGameMode::Pause);
  Get<SkillAutoMode>().ChangeTo(true);
  Run(1);
  EXPECT_EQ(starts.size(), 1) << "in any mode";
  EXPECT_EQ(HpOf(Enemy(0)), Sturdy);
  battle->SetMode(InGameMode::Play);
  Run(1);
  EXPECT_LT(HpOf(Enemy(0)), Sturdy);
  EXPECT_EQ(starts.size(), 1);
}

TEST_F(SkillSystemsTest, ASpecialSkillHitsItsCirclePaysAndIsDisabledAtOnce) {
  const SpecialSkillOrder blast{.CoolTime = CoolTime(5),
                                .Attack = Attack(100),
                                .CostPoint = ISpecialSkillPointPaid(1),
                                .AttackRange = Pixel(200),
                                .AdditionalEffects = {{DoubleAttack, TargetSide::Companion, TargetType::InRange}}};
  plan.Skills.Special[AddIdler({9, 1})] = blast;
  plan.Skills.Special[AddIdler({1, 0}, UnitType::Charger)] = blast;
  plan.Waves.AddFort(1, {});
  // A circle of 200 px and a body of 50 px meet at 250 px, which is 2.5 units. The enemy at -2.5
  // is just touched and the one at -2.6 just missed.
  AddStanding({.HitRange = 50}, {-2.5f, 0});
  AddStanding({.HitRange = 50}, {-2.6f, 0});
  Start();
  const IEnemyFort& fort = *Get<ISpawnedUnitList>().GetFortList()[0];
  const auto& enabled = Ally(0).SpecialSkill()->Enabled();
  Run(9);
  EXPECT_FALSE(enabled.Value());
  Run(31);
  EXPECT_TRUE(enabled.Value());

  battle->UseSpecialSkill(Ally(0), {0, 0});
  EXPECT_EQ(battle->Mode(), InGameMode::SpecialSkillEffectMovie);
  // Stops as the movie gives way to the effect; by then the skill has hit, taken its price and
  // been disabled.
  battle->RunUntil([this] { return battle->Mode() == InGameMode::SpecialSkillEffect; });
  EXPECT_FALSE(enabled.Value());
  EXPECT_NEAR(Get<SpecialPoint>().Point().Value(), 3, 0.01);
  EXPECT_LT(HpOf(Enemy(0)), 1000);
  // Three units at an untouched 1000 each: the enemy outside the circle, the fort and the ally.
  EXPECT_EQ(HpOf(Enemy(1)) + HpOf(fort) + HpOf(Ally(1)), 3000);
  // The added effect is measured from the aimed point: the companion at (1, 0) is doubled, while
  // the user at (9, 1) stands outside and stays at 1000.
  EXPECT_EQ(std::pair(AttackOf(Ally(0)), AttackOf(Ally(1))), std::pair(1000.0f, 2000.0f));

  Run(6);
  EXPECT_TRUE(enabled.Value());
  battle->UseSpecialSkill(Ally(1), {0, 0});
  Run(1);
  // The same order that spared the fort in the first use wounds it when a Charger bears it.
  EXPECT_LT(HpOf(fort), 1000);
}

TEST_F(SkillSystemsTest, TheAutomaticSkillsOfADepartedUnitFallSilent) {
  const std::vector<AutoSkillOrder> skills = {
      {.ConditionType = ConditionType::NotDamageTime, .ConditionValue = 1000, .CoolTime = TimeUnit::One},
      {.ConditionType = ConditionType::CoolTime, .CoolTime = TimeUnit::One}};
  plan.Skills.Enemy[1] = skills;
  auto& allySkills = plan.Skills.Gadget[AddIdler({0, 1})] = skills;
  // The loop changes the ally's stored copy only; the enemy's orders keep their own target side.
  for (auto& skill : allySkills) skill.TargetSide = TargetSide::Companion;
  AddStanding({.SkillId = 1}, {5, 1});
  AddStanding({}, {6, 1});
  Start();
  const auto& executions = Record(Get<AutoSkillExecutor>().OnSkillExecute());
  Run(2.5f);
  // Two bearers with two skills each, every skill firing at about 1 s and 2 s, give at least 8.
  EXPECT_GE(executions.size(), 8);
  // One unit leaves by withdrawal and the other by death, so both ways out have to silence the
  // skills.
  Get<WithdrawalAlly>().Do(Ally(0));
  Enemy(0).Kill();
  const auto count = executions.size();
  Run(5);
  EXPECT_EQ(executions.size(), count);
}

TEST_F(SkillSystemsTest, AnAuraKeepsThoseItHasUntilTheyLeaveItsRange) {
  plan.Skills.Passive[AddIdler({0, 1})] = {Aura(TargetSide::Opponent, 2)};
  for (const float x : {2.0f, 3.0f, 4.0f}) AddStanding({.Attack = 1}, {x, 1});
  Start();
  const auto attacks = [this] {
    Run();
    return std::vector{AttackOf(Enemy(0)), AttackOf(Enemy(1)), AttackOf(Enemy(2))};
  };
  // The aura holds two of the three, so the third keeps its plain attack of 1.
  EXPECT_THAT(attacks(), ElementsAre(2, 2, 1));
  // Coming closer than both held enemies does not push either of them out.
  Enemy(2).Placement().Move(Position(1, 1));
  EXPECT_THAT(attacks(), ElementsAre(2, 2, 1));
  // Leaving the range frees a place, and the enemy that was waiting takes it.
  Enemy(0).Placement().Move(Position(9, 1));
  EXPECT_THAT(attacks(), ElementsAre(1, 2, 2));
  // The owner's death takes the effect from everyone it was holding.
  Hurt(Ally(0), Sturdy);
  EXPECT_THAT(attacks(), ElementsAre(1, 1, 1));
}

TEST_F(SkillSystemsTest, AnAuraPausesWhileItsOwnerRelocates) {
  plan.Skills.Unison[AddIdler({0, 1})] = {Aura(TargetSide::Companion)};
  AddIdler({1, 1});
  const int next = plan.AddPlace({2, 1});
  Start();
  const auto& attack = Record(Ally(1).AttackStatus().AffectedAttack().Select(&Attack::Value));
  battle->Relocate(Ally(0), next);
  Run(2);
  // The plain value, doubled by the aura, plain again while the owner is on its way, and doubled
  // once more after it arrives.
  EXPECT_THAT(attack, ElementsAre(1000, 2000, 1000, 2000));
}

TEST_F(SkillSystemsTest, AnAuraThatKillsItsOwnerLeavesNothingBehind) {
  AutoSkillOrder aura = Aura(TargetSide::Companion);
  // Unlike the default of Aura, this type includes the owner, so the full percentage damage
  // strikes the bearer itself.
  aura.TargetType = TargetType::InRange;
  aura.Effects = {{EffectType::GimmickPercentDamageNoVfx, PartRate::One}, DoubleAttack};
  plan.Skills.Passive[AddIdler({0, 1})] = {aura};
  AddIdler({1, 1});
  Start();
  // Only the owner may die, so that a leftover boost could be seen on the survivor.
  Give(Ally(1), EffectType::Invincible);
  Run();
  EXPECT_TRUE(Ally(0).IsDespawned());
  EXPECT_EQ(AttackOf(Ally(1)), 1000);
}

TEST_F(SkillSystemsTest, GimmicksReachWholeSidesAndLatecomers) {
  plan.Skills.Gimmicks = {{.TargetSide = GimmickTargetSide::All,
                           .ConditionType = ConditionType::GimmickCoolTime,
                           .SkillCountLimit = 2,
                           .FirstCoolTime = TimeUnit::One,
                           .CoolTime = TimeUnit::One,
                           .Effects = {{EffectType::GimmickPercentDamageNoVfx, PartRate::CreateHundred(10)}}},
                          {.TargetSide = GimmickTargetSide::Enemy,
                           .ConditionType = ConditionType::GimmickAlways,
                           .ConditionValue = 4000,
                           .SkillCountLimit = 1,
                           .Effects = {DoubleAttack}}};
  // Placed far from everything, to show that gimmicks ask for no range.
  AddIdler({50, 50});
  plan.Waves.Add(1, {.Speed = 0, .ConditionValue = 1500});
  Start();
  const auto& executions = Record(Get<GimmickExecutor>().OnGimmickExecute());
  Run(1.5f);
  EXPECT_EQ(std::pair(AttackOf(Ally(0)), AttackOf(Enemy(0))), std::pair(1000.0f, 400.0f));
  Run(4);
  // The boost lasted 4 s and has run out by 5.5 s, so the enemy is back to its own attack.
  EXPECT_EQ(AttackOf(Enemy(0)), 200);
  // A tenth of 1000 is lost each time, at 1 s and 2 s. The ally suffers both and ends at 800; the
  // enemy arriving at 1.5 s suffers one and ends at 900.
  EXPECT_EQ(std::pair(HpOf(Ally(0)), HpOf(Enemy(0))), std::pair(800.0f, 900.0f));
  EXPECT_EQ(executions.size(), 2);
}

}  // namespace

}  // namespace Vorlan::Testing
