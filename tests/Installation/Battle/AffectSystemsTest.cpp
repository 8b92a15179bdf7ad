/*
 * Gives ailments, buffs and instant effects to units in a small simulated battle and checks HP,
 * attack, position and onset points afterwards. Give applies an effect directly and Strike sends a
 * hit directly, so their immediate results can be read without running the battle, while ticks,
 * heals over time and cool times need Run. Rates are in ten-thousandths and times in thousandths
 * of a second, and units have 1000 HP and 1000 attack unless a test says otherwise.
 */
#include "Domain/InGame/UseCase/Attack/Delivery.h"
#include "Domain/InGame/UseCase/Skill/ConditionalSkillExecutors.h"
#include "Installation/Battle/SystemsFixture.h"

namespace Vorlan::Testing {
namespace {

using enum EffectType;

/// One ally and one enemy within each other's reach, of which neither attacks by itself.
class AffectSystemsTest : public SystemsFixture {
 protected:
  // Overwrites the type and block level of the hero that is passed in. Enemy(0) stands in reach at
  // 0.5, and Enemy(1) far out of it at 50.
  void StartDuel(Hero hero = {}, Foe foe = {}) {
    hero.Type = UnitType::Tank;
    hero.BlockLevel = 0;
    AddHero(hero, {0, 1});
    AddStanding(foe, {0.5f, 1});
    AddStanding({}, {50, 1});
    Start();
  }
  void Strike(IAttackable& attacker, const IDamageable& target) {
    Get<SendDamageToUnit>().Do(attacker, target.DamageStatus(), {});
  }
  static bool Has(const ISkillEffectable& unit, DisorderType type) { return unit.StatusCondition().HasDisorder(type); }
  // Points gather towards an ailment before it sets in, so a unit can have points for a type that
  // Has denies.
  int PointsOf(const ISkillEffectable& unit, DisorderType type) {
    return Get<OnsetPointCollections>().GetDisorderOnsetPoint(unit.UnitIndex(), type);
  }
};

TEST_F(AffectSystemsTest, EveryPeriodicAilmentDealsAllItsTicksHoweverLateInTheBattle) {
  struct Case {
    EffectType Ailment;
    float HpLeft;
  };
  const std::vector<Case> cases = {{Poison, 800}, {DeadlyPoison, 680}, {Burn, 910}, {Curse, 920}};
  // Four rounds of 14 and 333.3 seconds take nearly 1400 seconds, which the quest's time must
  // outlast.
  plan.Quest.Seconds = 10000;
  // Each of the four rounds takes four fresh enemies, so that every ailment starts from full HP.
  for (std::size_t i = 0; i < 4 * cases.size(); ++i) AddStanding({}, {0, 0});
  Start();
  for (int enemy = 0; enemy < std::ssize(battle->Enemies());) {
    const int first = enemy;
    // Moves the outer loop on as well: after it, enemy is the first of the next round, and enemy -
    // 1 the one that has Curse.
    for (const Case& c : cases) Give(Enemy(enemy++), c.Ailment);
    battle->Loop.StepSeconds(14);
    for (int i = first; const Case& c : cases) EXPECT_NEAR(HpOf(Enemy(i++)), c.HpLeft, 0.01) << EnumName(c.Ailment) << first;
    // Lifts the Curse before the long wait, once its HP has been checked.
    Give(Enemy(enemy - 1), Recover);
    battle->Loop.Step(333.3f);
  }
}

TEST_F(AffectSystemsTest, ALethalTickHitsOnce) {
  StartDuel();
  // Leaves 10 HP, less than one tick of Poison takes. The hits are recorded only afterwards, so
  // this one is not among them.
  Hurt(Enemy(0), 990);
  Give(Enemy(0), Poison);
  const auto& hits = Record(Enemy(0).DamageStatus().OnDamage());
  Run(12);
  EXPECT_TRUE(Enemy(0).IsDead());
  EXPECT_EQ(hits.size(), 1);
}

TEST_F(AffectSystemsTest, ATickThatFallsDueDuringARelocationWaitsForItsEnd) {
  AddHero({.RelocatePreparingTime = 2750}, {0, 1});
  const int next = plan.AddPlace({1, 1});
  Start();
  Give(Ally(0), Poison);
  battle->Relocate(Ally(0), next);
  // The checks fall at 3.125, 3.375 and 6.125 seconds. The tick is held back at the first and has
  // taken its 50 by the second. The third shows that the next tick is counted from the late one
  // and not from the time when it was due.
  Run(3.125f);
  EXPECT_EQ(HpOf(Ally(0)), 1000);
  Run(0.25f);
  EXPECT_EQ(HpOf(Ally(0)), 950);
  Run(2.75f);
  EXPECT_EQ(HpOf(Ally(0)), 950) << "the next is late too";
}

TEST_F(AffectSystemsTest, OnsetPointsStartAgainAfterTheAilmentADisablerOrADeparture) {
  plan.Waves.AddFort(1, {});
  StartDuel();
  // An ailment sets in at 10000 points: 9999 are not enough, and the single point that follows
  // completes them.
  Give(Enemy(0), Freeze, 9999);
  EXPECT_FALSE(IsImmobile(Enemy(0)));
  Give(Enemy(0), Freeze, 1);
  EXPECT_TRUE(IsImmobile(Enemy(0)));
  Run(6.1f);
  EXPECT_EQ(PointsOf(Enemy(0), DisorderType::Freeze), 0);

  for (const EffectType ailment : {Stun, Curse}) Give(Enemy(0), ailment);
  // Half the points for Burn, which sets nothing in but must be gone once AllDebuffDisabler is
  // given.
  Give(Enemy(0), Burn, 5000);
  Give(Enemy(0), StunDisabler);
  EXPECT_EQ(std::pair(Has(Enemy(0), DisorderType::Stun), Has(Enemy(0), DisorderType::Curse)), std::pair(false, true));
  Give(Enemy(0), AllDebuffDisabler);
  EXPECT_FALSE(Has(Enemy(0), DisorderType::Curse));
  EXPECT_EQ(PointsOf(Enemy(0), DisorderType::Burn), 0);

  Give(Ally(0), Burn, 5000);
  Hurt(Ally(0), Sturdy);
  EXPECT_EQ(PointsOf(Ally(0), DisorderType::Burn), 0);

  IEnemyFort& fort = *Get<ISpawnedUnitList>().GetFortList()[0];
  // A fort takes no ailment, and the attempt is logged. The log has to be expected before the
  // effect is given.
  ExpectErrorLog("対象のユニットが見つかりませんでした。");
  Give(fort, Stun);
  EXPECT_FALSE(IsImmobile(fort));
}

TEST_F(AffectSystemsTest, LacerationHurtsForEachHitAndMayKillInTheMiddleOfAnImpact) {
  AddHero({.AttackRange = 300, .TargetCount = 3, .ContinuousCount = 4, .BlockLevel = 0}, {0, 1});
  for (const float x : {1.0f, 2.0f, 3.0f}) AddStanding({.HP = Sturdy}, {x, 1});
  Start();
  Give(Ally(0), Laceration);
  // One attack makes 3 * 4 = 12 hits, each of which costs the attacker 50, so 1000 falls to 400.
  // The second attack runs out of HP at its eighth hit, before the impact is over.
  Run(1);
  EXPECT_EQ(HpOf(Ally(0)), 400);
  Run(2);
  EXPECT_THAT(battle->Allies(), IsEmpty());
}

TEST_F(AffectSystemsTest, PeriodicHealsShareOneRhythmUntilTheLastEnds) {
  StartDuel();
  Hurt(Ally(0), 900);
  Give(Ally(0), HealPeriodic, 0, 4000);
  Run(1);
  // The first heal lasts until second 4 and this one until second 9. They share ticks at 3, 6 and
  // 9, each of 50 however many heals are active: 100 + 50 = 150 at second 3, and 250 in the end.
  Give(Ally(0), HealPeriodic, 0, 8000);
  Run(2);
  EXPECT_EQ(HpOf(Ally(0)), 150);
  Run(20);
  EXPECT_EQ(HpOf(Ally(0)), 250);
  Give(Ally(0), HealPeriodic);
  // With no heal left the old rhythm is gone, and the new one ticks three seconds after it was
  // given.
  Run(3);
  EXPECT_EQ(HpOf(Ally(0)), 300);
}

TEST_F(AffectSystemsTest, AnAttackerAbsorbsAFifthOfWhatEachHitTook) {
  StartDuel({.Attack = 10000, .ContinuousCount = 3}, {.HP = 6000});
  Hurt(Ally(0), 999);
  Give(Ally(0), HpAbsorption);
  const auto& heals = Record(Ally(0).DamageStatus().OnHeal());
  Strike(Ally(0), Enemy(0));
  // The second hit kills, so the third heals nothing. The share is taken from the 6000 HP that
  // were lost and not from the damage dealt: 6000 / 5 = 1200.
  ASSERT_EQ(heals.size(), 2);
  EXPECT_FLOAT_EQ(heals[0].Heal.Value() + heals[1].Heal.Value(), 1200);
  EXPECT_FLOAT_EQ(heals[1].VfxOrder.Delay.Seconds(), 1.1f);
}

TEST_F(AffectSystemsTest, OnlyAnAttackOnAFitDefenderWithinReachIsCountered) {
  StartDuel({.HP = 100000, .Attack = 1});
  Give(Ally(0), CounterAttack);
  Give(Enemy(0), CounterAttack);
  const auto& counters = Record(Ally(0).AttackStatus().OnPostAttack());
  const auto& hitsOnAlly = Record(Ally(0).DamageStatus().OnDamage());
  Strike(Enemy(0), Ally(0));
  ASSERT_EQ(counters.size(), 1);
  EXPECT_EQ(counters[0].DamageResource.BuffDebuffType, BuffDebuffType::CounterAttack);
  EXPECT_EQ(hitsOnAlly.size(), 1) << "a counter attack is not countered";

  // Three cases that must not add a counter: an attacker out of reach, damage that is no attack,
  // and an attack on a stunned defender. The stun comes last, since it would hide the other two.
  Strike(Enemy(1), Ally(0));
  Hurt(Ally(0), 1);
  Give(Ally(0), Stun);
  Strike(Enemy(0), Ally(0));
  EXPECT_EQ(counters.size(), 1);

  Enemy(0).Kill();
  const auto before = hitsOnAlly.size();
  Strike(Ally(0), Enemy(0));
  EXPECT_EQ(hitsOnAlly.size(), before) << "nor does a corpse strike back";
}

TEST_F(AffectSystemsTest, OnHitEffectsFireForEachNormalHitAndEachCriticalOne) {
  StartDuel({.Attack = 1, .ContinuousCount = 3, .CriticalRate = 10000});
  Give(Ally(0), EnchantPoisonAttack, 100);
  Give(Ally(0), CriticalTargetingBurn, 100);
  Strike(Ally(0), Enemy(0));
  const auto skill = DamageResource::Create(Ally(0), {}, DamageType::ActiveSkillAttack);
  auto& target = Enemy(0).DamageStatus();
  SendBuffDebuffDamage::Do(target, DamageRequests::Multi(skill, target, {{Damage(1), true}, {Damage(1), false}}));
  // All three strikes are normal and critical, which gives 300 points for each ailment. The
  // skill's two hits are not normal and add no Poison, and only the one marked critical adds 100
  // to Burn.
  EXPECT_EQ(PointsOf(Enemy(0), DisorderType::Poison), 300);
  EXPECT_EQ(PointsOf(Enemy(0), DisorderType::Burn), 400);
}

TEST_F(AffectSystemsTest, AFatalBlowIsRolledAgainstResistanceAndSparesTheProtected) {
  AddAtOnce({.IsBoss = true});
  for (int i = 0; i < 4; ++i) AddAtOnce({});
  Start();
  Give(Enemy(1), FatalDisabler);
  Give(Enemy(2), AllDebuffDisabler);
  Give(Enemy(3), Guts);
  // Each of the four is spared for a reason of its own: being a boss, the two disablers, and Guts.
  for (int i = 0; i < 4; ++i) Give(Enemy(i), Fatal);
  EXPECT_EQ(battle->Enemies().size(), 5);

  Give(Enemy(4), DisorderResistance, 5000);
  // Half resistance halves the chance of 5000 to 2500. A roll must be below that, so 2500 spares
  // the enemy and 2499 kills it.
  random.QueueInts({2500, 2499});
  Give(Enemy(4), Fatal, 5000);
  EXPECT_FALSE(Enemy(4).IsDead());
  Give(Enemy(4), Fatal, 5000);
  EXPECT_TRUE(Enemy(4).IsDead());
  EXPECT_TRUE(Get<IFatalStackRemovable>().Collection().IsEmpty());
}

TEST_F(AffectSystemsTest, AKnockBackThrowsEvenAStunnedBossToTheLastPoint) {
  AddAtOnce({.IsBoss = true});
  AddAtOnce({});
  Start();
  Run(2.5f);
  Give(Enemy(0), Stun);
  Give(Enemy(1), AllDebuffDisabler);
  for (int i = 0; i < 2; ++i) Give(Enemy(i), KnockBack);
  Run(1);
  // Both had walked for 2.5 seconds at one unit a second. The boss is thrown back to the point at
  // 2 and is held there by the stun, while the protected enemy walks on to 3.5.
  EXPECT_EQ(XOf(Enemy(0)), 2);
  EXPECT_EQ(Enemy(0).UnitRoutineType().Value(), RoutineType::Movement);
  EXPECT_NEAR(XOf(Enemy(1)), 3.5, 0.02);
}

TEST_F(AffectSystemsTest, RecoverUnbindAndHealEachMendTheirOwnShare) {
  StartDuel();
  Hurt(Ally(0), 500);
  for (const EffectType harm : {HealDisabler, Curse, Guts}) Give(Ally(0), harm);
  Give(Ally(0), AttackDown, 3000);
  Give(Ally(0), AttackUp, 1000);
  // Given while HealDisabler is active, so the HP stays at 500.
  Give(Ally(0), PercentageHeal, 3000);
  Give(Ally(0), Recover);
  // Changes to the attack add up before they apply: 1000 * (1 - 0.3 + 0.1) = 800. Recover takes
  // the Curse but leaves AttackDown and Guts.
  EXPECT_EQ(std::pair(HpOf(Ally(0)), AttackOf(Ally(0))), std::pair(500.0f, 800.0f));
  EXPECT_FALSE(Has(Ally(0), DisorderType::Curse));
  EXPECT_TRUE(Ally(0).BuffDebuffStatus().Exists(BuffDebuffType::Guts));

  Give(Ally(0), Unbind);
  Give(Ally(0), PercentageHeal, 3000);
  // With HealDisabler gone the heal adds 300, and with AttackDown gone only the tenth of AttackUp
  // remains.
  EXPECT_EQ(std::pair(HpOf(Ally(0)), AttackOf(Ally(0))), std::pair(800.0f, 1100.0f));
  EXPECT_TRUE(Get<IDirectlyEffectRemovable>().Collection().IsEmpty());
}

TEST_F(AffectSystemsTest, AShorteningReachesOnlyItsOwnSkillAndCoolTime) {
  const AutoSkillOrder slow{.TargetSide = TargetSide::Companion,
                            .ConditionType = ConditionType::CoolTime,
                            .FirstCoolTime = TimeUnit::CreateSeconds(8),
                            .CoolTime = TimeUnit::CreateSeconds(8)};
  plan.Skills.Active[0] = {.FirstCoolTime = PartRate::CreateNormalize(8)};
  plan.Skills.Passive[0] = {slow, slow};
  StartDuel();
  Give(Ally(0), ActiveSkillCoolTimeShortening, 1000);
  Give(Ally(0), ActiveSkillFirstCoolTimeShortening, 5000);
  // Only the shortening of the first cool time counts while that one is running: 8 - 5 = 3.
  EXPECT_EQ(Ally(0).ActiveSkill()->RemainingCoolTime().Value().RemainingSeconds(), 3);

  const auto& first = Record(Ally(0).PassiveSkills()[0]->ValidCondition().OnActivated());
  const auto& second = Record(Ally(0).PassiveSkills()[1]->ValidCondition().OnActivated());
  // The order matters. The first skill is still in its first cool time, so shortening the ordinary
  // one does nothing. The second skill is set off by the end of its first cool time, and only then
  // has an ordinary one to shorten, which sets it off again.
  for (const EffectType shortening :
       {PassiveSkill1CoolTimeShortening, PassiveSkill2FirstCoolTimeShortening, PassiveSkill2CoolTimeShortening}) {
    Give(Ally(0), shortening, 9000);
    // The enemy gets the same effects, which must not reach the ally's skills.
    Give(Enemy(0), shortening, 9000);
    Run();
  }
  EXPECT_EQ(std::pair(first.size(), second.size()), std::pair(0UL, 2UL));
}

TEST_F(AffectSystemsTest, ThePlaceBonusFollowsTheAttributeOfThePoint) {
  using enum UnitAttribute;
  // With no cool time the hero can relocate again in each round of the loop below.
  AddHero({.Attribute = Power, .RelocateCoolTime = 0}, {0, 1}, Power);
  AddHero({}, {9, 1});
  const int same = plan.AddPlace({1, 1}, Power);
  const int other = plan.AddPlace({2, 1}, Technique);
  Start();
  EXPECT_EQ(HpOf(Ally(0)), 1500);
  EXPECT_EQ(AttackOf(Ally(1)), 1000);
  // Going back and forth twice shows that the bonus is neither kept on leaving nor added a second
  // time on return.
  for (const auto& [point, attack] :
       {std::pair(same, 1200), std::pair(other, 1000), std::pair(same, 1200), std::pair(other, 1000)}) {
    battle->Relocate(Ally(0), point);
    Run(2);
    EXPECT_FLOAT_EQ(AttackOf(Ally(0)), static_cast<float>(attack));
  }
}

}  // namespace

}  // namespace Vorlan::Testing
