/*
 * Checks whole units in a running battle: how orders become units with their skills, and how units
 * take hits, fall ill, block and leave. The tests create units through the fixture, subscribe to
 * their events with `Record`, and then hurt, afflict or remove them. Many cases concern the moment
 * of leaving, when a unit must report one reason and stop reacting while others may still call it.
 * `Record` returns a live list, so it is set up before the action and read after it.
 */
#include <gmock/gmock.h>

#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/AutoSkill.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Support/Battle/BattleFixture.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Testing {
namespace {

using ::testing::ElementsAre;
using UnitTest = BattleFixture;

TEST_F(UnitTest, EachHeroTypeBecomesItsKind) {
  // A new place and deck unit for each call, so the units do not compete for one slot.
  const auto create = [&](UnitType type) { return allyFactory.Create({AddPlace({}), AddDeckUnit({.Type = type})}); };
  EXPECT_TRUE(std::holds_alternative<IAllyMelee*>(create(UnitType::Melee).Kind));
  const AllyCreateResult charger = create(UnitType::Charger);
  EXPECT_EQ(charger.Unit->AsCharger(), std::get<IAllyCharger*>(charger.Kind));
  EXPECT_TRUE(std::holds_alternative<IAllyTank*>(create(UnitType::Tank).Kind));
  for (const UnitType other : {UnitType::Melee, UnitType::Tank, UnitType::Healer, UnitType::Shooter}) {
    EXPECT_EQ(create(other).Unit->AsCharger(), nullptr);
  }
  // A healer has no kind of its own: it comes as a melee ally that still reports its type.
  EXPECT_EQ(std::get<IAllyMelee*>(create(UnitType::Healer).Kind)->UnitType(), UnitType::Healer);
  const auto* shooter = std::get<IAllyShooter*>(create(UnitType::Shooter).Kind);
  EXPECT_EQ(shooter->AttackStatus().AttackActionType(), AttackActionType::Shoot);
  EXPECT_EQ(shooter->ProjectileSpeed(), Speed(10));
  EXPECT_THAT([&] { create(UnitType{9}); }, FailsWith("Creator not found. 9"));
}

TEST_F(UnitTest, EachEnemyOrderBecomesItsKind) {
  const auto create = [&](const Foe& foe) { return enemyFactory.Create(0, foe.Order(), routes.Get(0).Point(0)); };
  // The boss flag alone does not make the boss kind; here, with behaviour -1, the order gives a
  // plain melee enemy.
  const EnemyCreateResult melee = create({.IsBoss = true, .Behavior = -1});
  EXPECT_TRUE(std::holds_alternative<IEnemyMelee*>(melee.Kind));
  EXPECT_EQ(melee.Unit->AsShooter(), nullptr);
  const EnemyCreateResult shooter = create({.Action = AttackActionType::Shoot});
  EXPECT_EQ(shooter.Unit->AsShooter(), std::get<IEnemyShooter*>(shooter.Kind));
  auto* air = std::get<IEnemyAir*>(create({.Action = AttackActionType::Shoot, .Move = GroundOrAir::Air}).Kind);
  EXPECT_EQ(air->AsShooter(), static_cast<IShooter*>(air));
  EXPECT_EQ(air->BodyArea().Position(), Position(0, 2.5f));
  EXPECT_FALSE(air->IsBlockable());
  EXPECT_THAT([&] { create({.Move = GroundOrAir::Air}); }, FailsWith("Creator not found. Melee, Air"));

  // A flying enemy without a shot fails just above, but with behaviour 4 the same move gives a
  // boss.
  auto* boss = std::get<IEnemyBoss*>(create({.Move = GroundOrAir::Air, .Behavior = 4}).Kind);
  const auto& strikes = Record(boss->AsMelee().OnAttackImpact());
  ASSERT_NE(boss->AsShooter(), nullptr);
  const auto& shots = Record(boss->AsShooter()->OnAttackImpact());
  // A boss attacks in two ways, each with its own stream, so a shot must not be reported as a
  // strike.
  boss->AsShooter()->AttackImpact({1, 2});
  EXPECT_TRUE(strikes.empty());
  EXPECT_THAT(shots, ElementsAre(Vector2{1, 2}));
}

TEST_F(UnitTest, UnitsGetTheSkillsOfTheirOwnOrders) {
  const AutoSkillOrder near{.Range = Pixel(10), .ConditionType = ConditionType::OnSpawn};
  const AutoSkillOrder far{.Range = Pixel(900), .ConditionType = ConditionType::OnSpawn};
  // The ally lists are filled for slot 0, which the first ally takes, and the enemy skill is found
  // by its id 7.
  skills.Special[0] = {.Attack = Attack(100)};
  skills.Active[0] = {};
  skills.Passive[0] = {far, near};
  skills.Gadget[0] = {near};
  skills.Enemy[7] = {far};

  auto& ally = AddAlly();
  ASSERT_EQ(ally.PassiveSkills().size(), 2);
  // Skills keep the order of their list; `far` was given first.
  EXPECT_EQ(ally.PassiveSkills()[0]->TargetRange(), Pixel(900));
  EXPECT_EQ(ally.GadgetSkills().size(), 1);
  EXPECT_TRUE(ally.ClassSkills().empty());
  Give(ally, StatusUpDownType::SpecialAttackUp, 5000);
  // The rate of +50 % reaches the skill's own attack of 100.
  EXPECT_EQ(ally.SpecialSkill()->AffectedAttack().Value(), Attack(150));
  ally.ActiveSkill()->Start();
  // The attack animation lasts from the start of the active skill until its completion is
  // reported.
  EXPECT_TRUE(ally.IsInAttackAnimation());
  ally.ActiveSkillComplete();
  EXPECT_FALSE(ally.IsInAttackAnimation());
  EXPECT_EQ(AddEnemy({.SkillId = 7}).PassiveSkills().size(), 1);

  auto& plain = AddAlly();
  // The second ally has no special skill, so callers must expect null, and leaving has to work
  // without any skills.
  EXPECT_EQ(plain.SpecialSkill(), nullptr);
  plain.Withdrawal();
  EXPECT_TRUE(plain.Disposed());
}

TEST_F(UnitTest, ASkillThatCannotBeBuiltLeavesNoUnitBehind) {
  // This skill can be built, unlike the class skill below, whose effect type is not implemented.
  skills.Passive[0] = {{.ConditionType = ConditionType::NotDamageTime, .ConditionValue = 100}};
  skills.Class[0] = {{.ConditionType = ConditionType::OnSpawn, .Effects = {{.EffectType = EffectType{5}}}}};
  EXPECT_THAT([&] { AddAlly(); }, FailsWith("未実装 5"));
  // Time and a kill would reach anything the failed ally had left subscribed.
  Tick(1, 2);
  AddEnemy().Kill();
}

TEST_F(UnitTest, AnAllyLeavesOnceAndThenFallsSilent) {
  auto& ally = dynamic_cast<IAllyMelee&>(AddAlly());
  const auto& reasons = Record(ally.OnDespawned());
  const auto& impacts = Record(ally.OnAttackImpact());
  const auto& hits = Record(ally.DamageStatus().OnDamage());
  // Subscribers are told before the unit is disposed, so they can still read from it.
  ally.OnDespawned().Subscribe(lifetime, [&] { EXPECT_FALSE(ally.Disposed()); });

  ally.Withdrawal();
  ally.Despawn();
  ally.AttackImpact({});
  Hurt(ally, 5000);
  // The first way of leaving wins: the later `Despawn` reports nothing, and neither do the attack
  // and the hit.
  EXPECT_THAT(reasons, ElementsAre(DespawnedWithdrawal));
  EXPECT_TRUE(impacts.empty() && hits.empty());
}

TEST_F(UnitTest, AnEnemyThatReachedTheBastionIsNotKilledByALateHit) {
  auto& enemy = AddEnemy();
  const auto& reasons = Record(enemy.OnDespawned());
  enemy.ReachBastion();
  // Reaching the bastion ends the unit without a death, so neither the hit nor `Kill` may add a
  // second reason.
  EXPECT_FALSE(enemy.IsDead());
  Hurt(enemy, 5000);
  enemy.Kill();
  EXPECT_THAT(reasons, ElementsAre(DespawnedReachBastion));
}

TEST_F(UnitTest, AUnitMayDieInsideItsOwnAttack) {
  // The kill counter and the effect limited by hits below give the ally something to process after
  // its own death.
  skills.Passive[0] = {{.ConditionType = ConditionType::KillCount, .ConditionValue = 1}};
  auto& ally = dynamic_cast<IAllyMelee&>(AddAlly({.HP = 50, .Attack = 2000}));
  auto& first = AddEnemy();
  auto& second = AddEnemy({.HP = 3000});
  ally.AddStatusEffect(
      *statusUpDowns.Get(StatusUpDownType::SpeedUp, PartRate::One, EndConditionType::NormalAttackCount, 2, false, Guid::New()));
  // Strikes back while the ally's blow is still being dealt, so the ally, with its 50 hit points,
  // dies in the middle of its attack.
  first.DamageStatus().OnDamage().Subscribe(lifetime, [&] { Strike(first, ally); });
  ally.OnAttackImpact().Subscribe(lifetime, [&] {
    Strike(ally, first);
    // The attacker is dead by now, but the rest of its attack still counts: the second enemy drops
    // from 3000 to 2000.
    Strike(ally, second);
    // Called for a dead attacker and with a dead target in the list, neither of which may break
    // it.
    ally.AttackStatus().PostAttackImpact(std::vector<IDamageable*>{&first, &second});
  });

  ally.AttackImpact({});
  Tick();
  EXPECT_TRUE(ally.IsDead() && ally.Disposed());
  EXPECT_TRUE(units.GetAllyList().IsEmpty());
  EXPECT_THAT(units.GetEnemyList().Items(), ElementsAre(&second));
  EXPECT_EQ(HpOf(second), 2000);
}

TEST_F(UnitTest, AnImmobileUnitStandsStillUntilItRecoversOrDies) {
  time.ChangeScale(2);
  auto& enemy = AddEnemy();
  auto& ally = AddAlly();
  const auto& enemyScales = Record(enemy.TimeScale());
  const auto& allyScales = Record(ally.TimeScale());
  const auto& buffs = Record(enemy.DamageStatus().OnBuff());

  Afflict(enemy, DisorderType::Stun);
  // While stunned the enemy stays at 0; the new scale is remembered and appears on recovery.
  enemy.ChangeTimeScale(3);
  enemy.StatusCondition().Recover();
  // The enemy began with the battle's scale of 2, whereas the ally below begins with 1.
  EXPECT_THAT(enemyScales, ElementsAre(2, 0, 3));
  ASSERT_EQ(buffs.size(), 1);
  EXPECT_EQ(buffs[0].BuffDebuffType, BuffDebuffType::Recover);

  Afflict(ally, DisorderType::Freeze);
  float scaleAtDeath = -1;
  ally.OnDespawned().Subscribe(lifetime, [&] { scaleAtDeath = ally.TimeScale().Value(); });
  Hurt(ally, 5000);
  // A frozen ally is still frozen when its death is announced and gets its scale back only
  // afterwards. A withdrawn one stays at 0.
  EXPECT_EQ(scaleAtDeath, 0);
  EXPECT_THAT(allyScales, ElementsAre(1, 0, 1));

  auto& withdrawn = AddAlly();
  Afflict(withdrawn, DisorderType::Stun);
  withdrawn.Withdrawal();
  EXPECT_EQ(withdrawn.TimeScale().Value(), 0);
}

TEST_F(UnitTest, AilmentsOfADepartedUnitNeverEnd) {
  auto& ally = AddAlly();
  auto& enemy = AddEnemy();
  Afflict(ally, DisorderType::Poison);
  Afflict(enemy, DisorderType::Poison);
  // Recorded after the ailments were inflicted, so just their ends could show up here.
  const auto& changes = Record(ally.StatusCondition().OnChangedCondition().Merge(enemy.StatusCondition().OnChangedCondition()));
  ally.Withdrawal();
  enemy.Kill();
  // Long enough for the poison to run out, had the units stayed.
  Tick(5, 4);
  EXPECT_TRUE(changes.empty());
}

TEST_F(UnitTest, OnlyAnAcceptedUnconditionalBuffIsReported) {
  auto& ally = AddAlly();
  const auto& buffs = Record(ally.DamageStatus().OnBuff());
  // Accepted, but a buff given on the condition that it is not yet held is not reported.
  ally.AddBuffDebuffIfNotAffected(
      *buffDebuffs.Get(ally, BuffDebuffType::Guts, {}, EndConditionType::None, 0, false, Guid::New()));
  Give(ally, BuffDebuffType::BuffDisabler);
  // Refused because of the disabler before it, so there is nothing to report.
  Give(ally, BuffDebuffType::Berserk);
  ASSERT_EQ(buffs.size(), 1);
  EXPECT_EQ(buffs[0].BuffDebuffType, BuffDebuffType::BuffDisabler);
}

TEST_F(UnitTest, AFortTakesDamageAndNothingElse) {
  auto& fort = AddFort({.PhysicsDefense = 1000});
  const auto& reasons = Record(fort.OnDespawned());
  Give(fort, BuffDebuffType::Invincible);
  Give(fort, StatusUpDownType::DefenseDown, 5000);
  Afflict(fort, DisorderType::Burn);
  Strike(AddAlly(), fort);
  // With Invincible there would be no loss, and with the defence cut a larger one; neither was
  // taken. The damage is a fraction in single precision, hence the tolerance.
  EXPECT_NEAR(HpOf(fort), 800, 0.01);
  EXPECT_TRUE(fort.StatusCondition().Disorders().IsEmpty());

  // More than the 800 left, so the fort dies here and `Kill` has nothing more to report.
  Hurt(fort, 900);
  fort.Kill();
  EXPECT_THAT(reasons, ElementsAre(DespawnedDead));
}

TEST_F(UnitTest, TheHistoryKeepsTheLatestUnitOfEachSlot) {
  auto& slot = AddDeckUnit({});
  AddAlly(slot, AddPlace({})).Withdrawal();
  auto& other = AddAlly();
  EXPECT_EQ(units.Find(slot.Index()), nullptr);
  auto& again = AddAlly(slot, AddPlace({}));
  // The second unit of the slot replaces the first and goes to the end, behind `other`, which came
  // before it.
  EXPECT_THAT(units.GetHistoryAllyList().Items(), ElementsAre(&other, &again));
  EXPECT_EQ(units.FindInHistory(slot.Index()), &again);

  auto& fort = AddFort();
  // Forts are found by an enemy index, like other enemies.
  EXPECT_EQ(units.Find(EnemyIndex(0)), &fort);
}

TEST_F(UnitTest, BlockingFollowsTheLevelAndReleasesTheDeparted) {
  auto& ally = AddAlly({.BlockLevel = 2});
  auto& block = ally.BlockStatus();
  auto& first = AddEnemy();
  auto& second = AddEnemy();
  EXPECT_TRUE(block.TryAddBlockUnit(first) && block.TryAddBlockUnit(second));
  EXPECT_FALSE(block.TryAddBlockUnit(AddEnemy()));
  Give(ally, StatusUpDownType::BlockCountDown, 30000);
  // The cut of 3 takes the level of 2 down to zero, not to -1, and the two enemies already held
  // make it -2. They stay blocked; the negative number just leaves no room for more.
  EXPECT_EQ(block.CanBlockCount(), -2);
  first.Kill();
  EXPECT_THAT(block.BlockUnits(), ElementsAre(&second));

  auto& never = AddAlly({.BlockLevel = 0});
  Give(never, StatusUpDownType::BlockCountUp, 20000);
  // A unit with level 0 never blocks, so a bonus of 2 does not help it.
  EXPECT_EQ(never.BlockStatus().CanBlockCount(), 0);
}

}  // namespace
}  // namespace Vorlan::Testing
