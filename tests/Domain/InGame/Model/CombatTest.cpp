/*
 * Checks the arithmetic and the events of a battle: hit points, damage formulas, how a target
 * takes a hit, attack timing and range, and projectiles. The tests build units from samples that
 * set only the fields that matter, give them effects, and compare the outcome with figures worked
 * out by hand. Random draws are queued in the order in which the code consumes them, so an added
 * or moved draw shifts all that follow.
 */
#include <gmock/gmock.h>

#include "Domain/InGame/Model/Combat/Projectile.h"
#include "Domain/InGame/Model/Combat/StandInAttacker.h"
#include "Domain/InGame/Model/Effect/DamageSkillEffect.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Support/Battle/BattleFixture.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Testing {
namespace {

using ::testing::ElementsAre;
using Bonus = AdditionalAttackType;

constexpr float Tolerance = 0.01f;

// Rates are written in ten-thousandths: 5000 is a half, 15000 one and a half.
PartRate Rate(float perTenThousand) { return PartRate::CreateTenThousand(perTenThousand); }

// A report holds the ordered amount, not the real change: the heal of 50 at 999 reports 50 though
// only 1 was missing. Damage of 0.3 counts as 1, and the negative damage as 0. Reviving a living
// unit publishes nothing, nor do damage and healing at zero, although that damage still returns
// -7.
TEST(GameHpTest, DamageHealAndRevivalReportWhatWasOrdered) {
  GameHp hp(HP(1000));
  std::vector<std::pair<std::int64_t, float>> changes;
  Lifetime lifetime;
  hp.OnChanged().Subscribe(
      lifetime, [&](const ChangeHPDifference& change) { changes.emplace_back(change.OrderedAdditive, change.After.Value()); });

  hp.Damage(Damage(0.3f));
  hp.Damage(Damage(-5, true));
  hp.Revival(RevivalRate(Rate(5000)));
  hp.Heal(Heal(50));
  hp.Damage(Damage(3000));
  EXPECT_EQ(hp.Damage(Damage(7)).OrderedAdditive, -7);
  hp.Heal(Heal(50));
  hp.Revival(RevivalRate(Rate(2000)));
  EXPECT_TRUE(hp.IsPinch());
  hp.Death();
  hp.Reboot();
  using Change = std::pair<std::int64_t, float>;
  EXPECT_THAT(changes, ElementsAre(Change(-1, 999), Change(0, 999), Change(50, 1000), Change(-3000, 0), Change(200, 200),
                                   Change(-200, 0), Change(0, 1000)));
}

// Raising the maximum from 1000 to 2000 doubles the current value from 500 to 1000. Lowering it to
// 600 leaves 1000 in place, so the current value may exceed the maximum. At 450 it comes down to
// 900, twice the maximum.
TEST(GameHpTest, TheCurrentValueFollowsARaisedMaximumOnly) {
  GameHp hp(HP(1000));
  hp.Damage(Damage(500));
  // Each new maximum, and the current value after it.
  for (const auto [max, current] : {std::pair{2000.f, 1000.f}, {600, 1000}, {800, 1000}, {450, 900}, {3000, 3000}}) {
    hp.SetMaxHP(HP(max));
    EXPECT_EQ(hp.CurrentHP(), HP(current)) << max;
  }
}

class FormulaTest : public BattleFixture {
 protected:
  CalculationResult Calculate(IAttackable& attacker, IDamageable& target, DamageType type = DamageType::NormalAttack) {
    return calculators.Create(attacker, DamageResource::Create(attacker, {}, type)).Calculate(target.DamageStatus());
  }
  float Amount(IAttackable& attacker, IDamageable& target) { return Calculate(attacker, target).Damage.Value(); }
};

// The default hit is 500, less three tenths of the defence that matches the attack's kind, and
// never under 1. An ignored share splits the hit: with 5000 against a defence of 2000, one half
// lands as 250 and the other is stopped entirely. AttackUp is bounded at both ends, at 5000 and
// 250 here, and a bonus with a count of -1 does nothing.
TEST_F(FormulaTest, HalfTheAttackMeetsThreeTenthsOfTheDefence) {
  const auto ignoring = [](float share) { return Hero{.ClassBonuses = {{Bonus::IgnoreDefense, 1, Rate(share)}}}; };
  const struct {
    Hero attacker;
    Foe target;
    float damage;
  } cases[] = {
      {{}, {.PhysicsDefense = 1000, .EnergyDefense = 9000}, 200},
      {{.Power = AttackPowerType::Energy}, {.PhysicsDefense = 9000, .EnergyDefense = 500}, 350},
      {{}, {.PhysicsDefense = 2000}, 1},
      {ignoring(25000), {.PhysicsDefense = 9000}, 500},
      {ignoring(5000), {.PhysicsDefense = 2000}, 250},
      {ignoring(5000), {.PhysicsDefense = 1000}, 350},
      {{.ClassBonuses = {{Bonus::AttackUp, 0, Rate(140000)}}}, {}, 5000},
      {{.ClassBonuses = {{Bonus::AttackUp, 0, Rate(-7000)}}}, {}, 250},
      {{.ClassBonuses = {{Bonus::AttackUp, -1, Rate(5000)}}}, {}, 500},
  };
  for (const auto& [attacker, target, damage] : cases)
    EXPECT_NEAR(Amount(AddAlly(attacker), AddEnemy(target)), damage, Tolerance);
}

TEST_F(FormulaTest, SkillsReceivedRateAndSpreadScaleTheHit) {
  auto& ally = AddAlly();
  auto& enemy = AddEnemy({.PhysicsDefense = 1000});
  Give(ally, StatusUpDownType::AttackUp, 5000);
  Give(enemy, StatusUpDownType::DefenseDown, 5000);
  Afflict(enemy, DisorderType::Burn);
  random.QueueFloats({1.05f});
  // Attack up by half gives 750, and the halved defence takes off 150. The factor 1.1 comes from
  // the burn on the target, and 1.05 is the queued random spread.
  EXPECT_NEAR(Amount(ally, enemy), (750 - 150) * 1.1f * 1.05f, Tolerance);
}

// A count of 3 raises the third and the sixth attack from 500 to 600. Damage of the BuffDebuff
// type never gets the bonus, even on those attacks.
TEST_F(FormulaTest, AClassBonusComesWithEveryNthNormalAttack) {
  auto& ally = AddAlly({.ClassBonuses = {{Bonus::AttackUp, 3, Rate(2000)}}});
  auto& enemy = AddEnemy();
  for (const float expected : {500, 500, 600, 500, 500, 600}) {
    EXPECT_NEAR(Amount(ally, enemy), expected, Tolerance);
    EXPECT_NEAR(Calculate(ally, enemy, DamageType::BuffDebuff).Damage.Value(), 500, Tolerance);
    // The count moves here and not in the calculation, so two calculations in a round still make
    // one attack.
    ally.AttackStatus().PostAttackImpact({});
  }
}

TEST_F(FormulaTest, TheCriticalBonusIsASecondChanceForThoseWhoHaveAFirst) {
  auto& enemy = AddEnemy();
  auto& lucky = AddAlly({.CriticalRate = 1000, .ClassBonuses = {{Bonus::CriticalRateUp, 1, Rate(3000)}}});
  // A draw equal to the rate still succeeds. The first hit is critical with 1000 and takes one
  // draw, the second fails with 1001 but wins the bonus with 3000, and the third fails both.
  random.QueueInts({1000, 1001, 3000, 1001, 3001});
  EXPECT_NEAR(Amount(lucky, enemy), 750, Tolerance);
  EXPECT_TRUE(Calculate(lucky, enemy).IsCritical);
  EXPECT_FALSE(Calculate(lucky, enemy).IsCritical);

  // With no critical rate of its own, the unit gains nothing from even a certain bonus.
  EXPECT_FALSE(Calculate(AddAlly({.ClassBonuses = {{Bonus::CriticalRateUp, 1, Rate(10000)}}}), enemy).IsCritical);
  EXPECT_NEAR(Amount(AddAlly({.CriticalRate = 10000, .CriticalDamageRate = -5000}), enemy), 500, Tolerance);
}

TEST_F(FormulaTest, KillerBuffsAddUpAgainstATargetOnTheField) {
  auto& ally = AddAlly();
  auto& enemy = AddEnemy();
  // Each killer fills a different decimal digit, so the sum shows which of them apply: 321 means
  // all but the last.
  Give(ally, BuffDebuffType::DisorderedUnitKiller, 1);
  Give(ally, BuffDebuffType::StunUnitKiller, 20);
  Give(ally, BuffDebuffType::LacerationUnitKiller, 300);
  Give(ally, BuffDebuffType::HalfPlusHpUnitKiller, 4000);
  const auto rate = [&] { return killerRates.Calculate(ally, enemy.DamageStatus()).TenThousand(); };
  // At 500 hit points the last killer still counts, and the single point of damage further down
  // ends it.
  Hurt(enemy, 500);
  EXPECT_EQ(rate(), 4000);
  EXPECT_NEAR(Amount(ally, enemy), 700, Tolerance);
  Afflict(enemy, DisorderType::Stun);
  Hurt(enemy, 1);
  EXPECT_EQ(rate(), 21);
  Afflict(enemy, DisorderType::Laceration);
  ally.Withdrawal();
  EXPECT_EQ(rate(), 321) << "a projectile may land after its shooter has left";
  enemy.Kill();
  EXPECT_EQ(rate(), 0);
}

TEST_F(FormulaTest, SkillsHaveFormulasOfTheirOwn) {
  skills.Active[0] = {
      .AttackPowerType = AttackPowerType::Energy, .DamageRate = Rate(15000), .IsCritical = true, .DefenseIgnoreRate = Rate(5000)};
  skills.Active[1] = {};
  skills.Special[0] = {.Attack = Attack(4000), .AttackPowerType = AttackPowerType::Energy};
  auto& ally = AddAlly();
  auto& enemy = AddEnemy({.PhysicsDefense = 1000, .EnergyDefense = 2000});
  // An ignore rate of one half splits the hit: 375 passes the defence untouched, and 225 is left
  // of the half that meets it.
  EXPECT_NEAR(activeSkillDamage.CalculateDamage(enemy, *ally.ActiveSkill()).Damage.Value(), (375 + 225) * 1.5f, Tolerance);
  EXPECT_NEAR(activeSkillDamage.CalculateDamage(AddEnemy(), *AddAlly().ActiveSkill()).Damage.Value(), 250, Tolerance);
  Give(ally, StatusUpDownType::AttackUp, 5000);
  // The special skill starts from its own attack of 4000, so the ally's AttackUp changes nothing:
  // half of 4000 less three tenths of 2000.
  EXPECT_NEAR(specialSkillDamage.CalculateDamage(enemy, *ally.SpecialSkill()).Damage.Value(), 2000 - 600, Tolerance);
}

class DamageStatusTest : public BattleFixture {
 protected:
  IEnemyUnit& boss = AddEnemy({.IsBoss = true});
  // Recording needs the boss, so it is declared after it. LastHit may only be called once a batch
  // with a result has been published.
  const std::vector<DamageResults>& batches = Record(boss.DamageStatus().OnDamage());
  const DamageResult& LastHit() { return batches.back().Results.back(); }
};

TEST_F(DamageStatusTest, EachHitOfABatchIsAvoidedOrParriedOnItsOwn) {
  Give(boss, BuffDebuffType::Avoid, 2500);
  Give(boss, BuffDebuffType::Parry, 5000);
  // Here a draw must be below the rate. 2499 avoids the first hit, the second fails with 2500 and
  // is parried with 4999, and the third fails both and costs 100.
  random.QueueInts({2499, 2500, 4999, 2500, 5000});
  const DamageRequest hit{Damage(100)};
  boss.DamageStatus().Damage(
      DamageRequests::Multi(DamageResource::CreateNoAttacker({}, DisorderType::Poison), boss.DamageStatus(), {hit, hit, hit}));
  const auto& results = batches.at(0).Results;
  EXPECT_TRUE(IsAvoid(results.at(0).DamageNegationType) && IsParry(results.at(1).DamageNegationType));
  EXPECT_EQ(results.at(1).DisplayValue(), "0");
  EXPECT_EQ(HpOf(boss), 900);
}

// The barrier takes 450 and then 50 more before it is gone, so the last hit of 120 costs 70. The
// displayed value remains the full 120, and ailment damage passes it by.
TEST_F(DamageStatusTest, ABarrierStopsAttacksButNotAilments) {
  Give(boss, BuffDebuffType::Barrier);
  Hurt(boss, 120, DamageType::Disorder);
  Hurt(boss, 450);
  EXPECT_EQ(HpOf(boss), 880);
  Hurt(boss, 120);
  EXPECT_EQ(HpOf(boss), 810);
  EXPECT_EQ(LastHit().ReductedDamage, 50);
  EXPECT_EQ(LastHit().DisplayValue(), "120");
  EXPECT_FALSE(boss.BuffDebuffStatus().Exists(BuffDebuffType::Barrier));
}

// At exactly 100 of 1000 the boss is not yet finished, but one point below it is. Guts then brings
// it back with 500 and the hit does not count as a finisher. The second time nothing saves it, and
// the hit shows the 80 points that were left.
TEST_F(DamageStatusTest, ASpecialSkillFinishesADyingBossUnlessGutsSavesIt) {
  Give(boss, BuffDebuffType::Guts);
  Hurt(boss, 895);
  Hurt(boss, 5, DamageType::SpecialSkillAttack);
  EXPECT_EQ(HpOf(boss), 100);
  Hurt(boss, 1, DamageType::SpecialSkillAttack);
  EXPECT_EQ(HpOf(boss), 500);
  EXPECT_FALSE(batches.back().IsSpecialSkillFinisher);

  Hurt(boss, 420);
  Hurt(boss, 1, DamageType::SpecialSkillAttack);
  EXPECT_TRUE(batches.back().IsSpecialSkillFinisher && boss.IsDespawned());
  EXPECT_EQ(LastHit().DisplayValue(), "80");
}

// The first fatal blow uses up Guts and the second one kills. Neither is published as damage, so
// the only batch is that of the stopped hit.
TEST_F(DamageStatusTest, InvincibilityStopsHitsButNotAFatalBlow) {
  Give(boss, BuffDebuffType::Invincible);
  Give(boss, BuffDebuffType::Guts);
  Hurt(boss, 5000);
  EXPECT_EQ(HpOf(boss), 1000);
  boss.DamageStatus().Fatal();
  EXPECT_FALSE(boss.IsDespawned());
  boss.DamageStatus().Fatal();
  EXPECT_TRUE(boss.IsDespawned());
  EXPECT_EQ(batches.size(), 1);
}

// The disabled heal is still published, with an amount of 0.
TEST_F(DamageStatusTest, AHealDisablerTurnsHealsIntoZero) {
  const auto& heals = Record(boss.DamageStatus().OnHeal());
  const HealResult heal{&boss.DamageStatus(), Heal(100), BuffDebuffType::PercentageHeal};
  Hurt(boss, 500);
  boss.DamageStatus().Heal(heal);
  Give(boss, BuffDebuffType::HealDisabler);
  boss.DamageStatus().Heal(heal);
  EXPECT_EQ(HpOf(boss), 600);
  EXPECT_EQ(heals.at(1).Heal, Heal(0));
}

TEST_F(DamageStatusTest, ADamageEffectIsFixedOrAShareOfThePresentMaximum) {
  auto& ally = AddAlly();
  const auto& reported = Record(ally.AttackStatus().OnPostAttack());
  // Doubles the maximum to 2000, so the quarter below costs 500.
  Give(boss, StatusUpDownType::HpUp, 10000);
  boss.DamageStatus().Damage({DamageSkillEffectType::GimmickPercentDamageNoVfx, {}, Rate(2500), nullptr});
  // This kind ignores the rate of 4000 and, with its amount left empty, still costs 1. It names an
  // attacker, which is why just one hit is reported to the ally.
  boss.DamageStatus().Damage({DamageSkillEffectType::None, {}, Rate(4000), &ally});
  EXPECT_EQ(HpOf(boss), 1499);
  EXPECT_EQ(reported.size(), 1);
  EXPECT_THAT([&] { boss.DamageStatus().Damage({DamageSkillEffectType{3}, {}, {}, nullptr}); },
              FailsWith("3 は 未実装のダメージ種です"));
}

using AttackStatusTest = BattleFixture;

// Cancelling ends the animation but not the cool time. After one of two seconds the doubled speed
// halves the remaining second, so two steps of 0.25 finish it.
TEST_F(AttackStatusTest, AttackSpeedChangesTheRestOfARunningCoolTime) {
  auto& ally = AddAlly({.AttackCoolTime = 2000});
  auto& attack = ally.AttackStatus();
  attack.AttackStart({});
  EXPECT_TRUE(ally.IsInAttackAnimation());
  attack.AttackCancel();
  EXPECT_FALSE(ally.IsInAttackAnimation());
  EXPECT_THAT([&] { attack.AttackStart({}); }, FailsWith("Already in cool time"));

  attack.UpdateCoolTime(1);
  Give(ally, StatusUpDownType::AttackSpeedUp, 10000);
  attack.UpdateCoolTime(0.25f);
  EXPECT_TRUE(attack.IsCoolTime());
  attack.UpdateCoolTime(0.25f);
  EXPECT_FALSE(attack.IsCoolTime());
}

// A range of 200 and a hit range of 100 reach a distance of 3, so 100 units make one step on the
// field. With half as much range again it is 4. The target count does not fall below 1.
TEST_F(AttackStatusTest, RangeReachesTheEdgeOfTheTargetAndFollowsSkills) {
  auto& ally = AddAlly({.AttackRange = 200});
  const auto reaches = [&](float x) {
    return ally.AttackAreaStatus().IsInRange(ally.BodyArea(), AddEnemy({.HitRange = 100}, {x, 0}));
  };
  const auto wider = Give(ally, StatusUpDownType::AttackAreaUp, 5000);
  EXPECT_TRUE(reaches(4));
  ally.RemoveStatusEffect(*wider);
  EXPECT_TRUE(reaches(3));
  EXPECT_FALSE(reaches(3.001f));
  Give(ally, StatusUpDownType::AttackTargetCountDown, 30000);
  EXPECT_EQ(ally.AttackStatus().AffectedAttackTargetCount().Value(), 1);
}

class ProjectileTest : public BattleFixture {
 protected:
  // Aims at the member enemy whoever shoots, starting at (0, 1) with a speed of 4.
  ProjectilePtr Shoot(IAttackable& shooter) {
    return pool.Spawn(std::make_shared<ProjectileAttackable>(shooter), enemy, {0, 1}, Speed(4));
  }

  NamedVfx vfx;
  ProjectilePool pool{time, vfx};
  IAllyUnit& ally = AddAlly({.Type = UnitType::Shooter, .ClassBonuses = {{Bonus::AttackUp, 2, Rate(2000)}}});
  IEnemyUnit& enemy = AddEnemy({}, {3, 0});
};

// Two quarter-second ticks at speed 4 bring the shot to x = 2, and ticks of zero length do not
// move it. The ticks after completion must not publish it again.
TEST_F(ProjectileTest, CompletesOneTickAfterArrivingAndStandsStillInAPause) {
  const auto shot = Shoot(ally);
  const auto& completions = Record(shot->OnCompleted());
  EXPECT_EQ(shot->Vfx().EffectName, "attack1/1");
  Tick(0.25f, 2);
  Tick(0, 5);
  EXPECT_EQ(shot->CurrentPosition(), (Vector2{2, 1}));
  Tick();
  EXPECT_FALSE(shot->IsCompleted());
  Tick(0.25f, 3);
  EXPECT_EQ(completions.size(), 1);
}

// The shot is at x = 2 when the target jumps to -9. It completes within two ticks although it
// never comes near that point.
TEST_F(ProjectileTest, ATargetBehindTheShotPointCountsAsHit) {
  const auto shot = Shoot(ally);
  Tick(0.25f, 2);
  enemy.Placement().Move({-9, 0});
  Tick(0.25f, 2);
  EXPECT_TRUE(shot->IsCompleted());
}

// One attack has gone before, so this shot is the second and earns the bonus: 600 off 1000 leaves
// 400. The next count and the withdrawal come after the shot and must not change it, and the
// damage still names the ally itself as attacker.
TEST_F(ProjectileTest, CarriesTheBonusOfItsShotAfterTheShooterHasLeft) {
  const auto& batches = Record(enemy.DamageStatus().OnDamage());
  ally.AttackStatus().PostAttackImpact({});
  const auto shot = Shoot(ally);
  shot->OnCompleted().Subscribe(lifetime, [&] { Strike(shot->Attacker(), shot->Target()); });
  ally.AttackStatus().PostAttackImpact({});
  ally.Withdrawal();
  Tick(1, 2);
  EXPECT_NEAR(HpOf(enemy), 400, Tolerance);
  EXPECT_EQ(batches.at(0).DamageResource.Attacker, &ally);
}

// A completed shot that is still held must not be reused, so the next one has another address.
// Once released it flies again, and the listener of its first flight hears nothing of the second.
TEST_F(ProjectileTest, OnlyAProjectileThatNobodyHoldsFliesAgain) {
  auto first = Shoot(ally);
  const auto* address = first.get();
  const auto& completions = Record(first->OnCompleted());
  Tick(1, 2);
  EXPECT_NE(Shoot(ally).get(), address);
  first.reset();
  EXPECT_EQ(Shoot(enemy).get(), address);
  Tick(1, 2);
  EXPECT_EQ(completions.size(), 1);
}

}  // namespace
}  // namespace Vorlan::Testing
