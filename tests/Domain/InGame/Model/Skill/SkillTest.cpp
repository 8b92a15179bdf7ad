/*
 * Runs active, automatic and special skills, the special gauge and gimmicks against a battle with
 * real effects and damage. The skills come from the fixture's factories, are given their targets
 * by hand and are then judged by what the units bear: rates, hit points and effect counts. Time
 * passes only through the fixture's clock, so cool times and the gauge can be checked exactly.
 * Much depends on order, above all that effects land before damage and that additional effects
 * choose their targets after it.
 */
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/AutoSkill.h"
#include "Domain/InGame/Model/Skill/SkillAutoMode.h"
#include "Domain/InGame/Model/Skill/SkillFixture.h"
#include "Domain/InGame/Model/Skill/SpecialPoint.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Domain/InGame/Model/Status/OnHitEffectStatus.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using testing::ElementsAre;
using SkillTest = SkillFixture;

// Cool times are given as a rate in which 1000 permille is one second, so 10 seconds become 10000.
PartRate Seconds(float seconds) { return PartRate::CreatePermille(seconds * 1000); }

// In ten-thousandths: 10000 is the plain attack, and an AttackUp of 1000 makes it 11000.
int AttackRate(const ISkillEffectable& unit) { return unit.SkillStatus().AttackRate().Value().TenThousand(); }

SpecialSkillAdditionalEffectOrder Additional(int attackUp, TargetSide side, TargetType type) {
  return SpecialSkillAdditionalEffectOrder::Create(EffectType::AttackUp, attackUp, false, EndConditionType::None, 0, side, type);
}

// Before its first use the skill waits out the first cool time of 4 seconds, which the ordinary
// shortening leaves alone: 4 - 3 = 1. Shortening by more than is left simply ends the wait.
TEST_F(SkillTest, EachShorteningActsOnlyOnItsOwnCoolTimeOfAnActiveSkill) {
  const auto skill = skillFactory.CreateActive({.CoolTime = Seconds(10), .FirstCoolTime = Seconds(4)}, Ally(0));
  const auto remaining = [&] { return skill->RemainingCoolTime().Value().RemainingSeconds(); };
  const TimeUnit three = TimeUnit::CreateSeconds(3);
  skill->ShortenCoolTime(three);
  skill->ShortenFirstCoolTime(three);
  EXPECT_EQ(remaining(), 1);
  EXPECT_FALSE(skill->Enabled().Value());
  skill->ShortenFirstCoolTime(three);
  EXPECT_TRUE(skill->Enabled().Value());

  // From the first use on, the ordinary cool time of 10 applies, and now only the other shortening
  // counts: 10 - 3 = 7.
  skill->Start();
  EXPECT_FALSE(skill->Enabled().Value());
  skill->ShortenFirstCoolTime(three);
  skill->ShortenCoolTime(three);
  EXPECT_EQ(remaining(), 7);
}

TEST_F(SkillTest, AnActiveSkillAppliesAllEffectsThenReportsAndLandsOneBatchForEachTargetStillThere) {
  auto& owner = Ally(0);
  auto &first = Enemy(1), &gone = Enemy(2), &last = Enemy(3);
  const auto skill = skillFactory.CreateActive(
      {.DamageRate = PartRate::One, .AttackContinuousCount = 3, .Effects = {Order(EffectType::AttackUp, 1000)}}, owner);
  // Removed after the skill was made but still passed as a target: it gets the effect but no
  // damage batch.
  units.RemoveEnemy(gone);

  std::vector<const IUnitDamageStatus*> struck;
  owner.AttackStatus().OnPostAttack().Subscribe(lifetime, [&](const DamageRequests& batch) {
    struck.push_back(batch.Target);
    EXPECT_EQ(batch.Requests.size(), 3);
    EXPECT_EQ(batch.DamageResource.DamageType, DamageType::ActiveSkillAttack);
    // The report comes before the damage, so the target is still at full health here, while the
    // last target already bears the effect during the first report.
    EXPECT_EQ(batch.Target->HP().Rate(), 1);
    EXPECT_EQ(AttackRate(last), 11000);
  });
  skill->Execute(units, SkillTargets{&first, &gone, &last});
  EXPECT_THAT(struck, ElementsAre(&first.DamageStatus(), &last.DamageStatus()));
  EXPECT_LT(last.HP().Rate(), 1);
  EXPECT_EQ(AttackRate(gone), 11000);
}

TEST(SkillAutoModeTest, IsRememberedExceptInATutorial) {
  Engine::Preferences store;
  User::Model::UserPreferences preferences(store);
  const User::Model::UserTutorials completed;
  Tutorial::Model::TutorialFlags flags(completed);
  SkillAutoMode(flags, preferences).ChangeTo(false);
  EXPECT_FALSE(SkillAutoMode(flags, preferences).Enabled().Value());
  SkillAutoMode(flags, preferences).ChangeTo(true);

  // The tutorial turns the mode off for as long as it runs, but leaves the stored choice as it
  // was.
  flags.SetRunningTutorial(true);
  EXPECT_FALSE(SkillAutoMode(flags, preferences).Enabled().Value());
  EXPECT_TRUE(preferences.InGameAutoActiveSkill());
}

TEST_F(SkillTest, AnAutomaticSkillEndsItsEffectsOnTheTargetsOfItsLastUseOnly) {
  auto &owner = Ally(0), &other = Ally(1);
  // The four effects are each kept in a different collection of the unit, so a count of 4 shows
  // that all of them arrived.
  const auto skill = Auto(owner, {.ConditionType = ConditionType::OnSpawn,
                                  .Effects = {Order(EffectType::AttackUp, 1000), Order(EffectType::Invincible),
                                              Order(EffectType::EnchantStunAttack), Order(EffectType::CriticalTargetingBurn)}});
  const auto borne = [](const IAllyUnit& unit) {
    return unit.UpDownStatus().Effects().Count() + unit.BuffDebuffStatus().BuffDebuffs().Count() +
           unit.EnchantAttackEffectStatus().Effects().Count() + unit.CriticalTargetingEffectStatus().Effects().Count();
  };
  skill->Execute(SkillTargets{&owner});
  skill->Execute(SkillTargets{&other});
  // End takes back only what the latest Execute gave, so the owner keeps all four effects from the
  // use before.
  skill->End();
  EXPECT_EQ(borne(owner), 4);
  EXPECT_EQ(borne(other), 0);

  const auto running = owner.UpDownStatus().Effects()[0];
  // The owner already has the effects and is passed over, while the other ally gets them again.
  // End takes back neither the owner's running effect nor those newly given this way.
  skill->ExecuteIfNotAffected(SkillTargets{&owner, &other});
  skill->End();
  EXPECT_FALSE(running->IsOver());
  EXPECT_EQ(borne(other), 4);
}

// The gauge gains a tenth of a point a second, the tutorial's a whole one. Spending 3 of 1 point
// leaves -2, so 110 seconds bring it to 9 and not yet to the maximum; had the debt been cut off at
// 0, it would stand at 11. Another 11 seconds bring 10.1.
TEST_F(SkillTest, TheGaugeFillsWithBattleTimeAndMayBeOverdrawn) {
  SpecialPoint gauge(time);
  TutorialSpecialPoint tutorial(time);
  Pass(10);
  EXPECT_NEAR(gauge.Point().Value(), 1, 1e-4);
  EXPECT_EQ(tutorial.Point().Value(), 10);
  gauge.DecreasePoint(ExecuteSpecialSckillPoint(3));
  Pass(110);
  EXPECT_FALSE(gauge.IsMax());
  Pass(11);
  EXPECT_TRUE(gauge.IsMax());
}

TEST_F(SkillTest, ASpecialSkillFollowsItsOwnersRatesAndCoolsOnTheClock) {
  auto& owner = Ally(0);
  const auto skill = skillFactory.CreateSpecial(
      {.CoolTime = CoolTime(2), .Attack = Attack(200), .CostPoint = ExecuteSpecialSckillPoint(5), .AttackRange = Pixel(100)},
      owner);
  skill->SetSpecialSkillStatus(owner.SkillStatus());
  // The rates act on the skill through the owner's status: 200 plus 50 percent is 300, and 100
  // pixels less 25 percent are 75.
  Apply(owner, Order(EffectType::SpecialAttackUp, 5000));
  Apply(owner, Order(EffectType::SpecialAttackDamageRangeDown, 2500));
  EXPECT_EQ(skill->AffectedAttack().Value(), Attack(300));
  EXPECT_EQ(skill->AffectedAttackRange().Value(), Pixel(75));

  // The comma makes the update run before the flag is read.
  const auto enabledAt = [&](float points) { return skill->UpdateEnabled(points), skill->Enabled().Value(); };
  const auto& uses = Record(skill->OnExecutedSpecialSkill());
  EXPECT_FALSE(enabledAt(4.99f));
  // The second round shows that the cool time starts anew with each use. Neither points nor a
  // direct call get past it after 1.75 seconds, and the refused call is not reported as a use.
  for (int use = 1; use <= 2; ++use) {
    ASSERT_TRUE(enabledAt(5));
    skill->Execute(units, {}, {}, {});
    EXPECT_EQ(std::ssize(uses), use);
    Pass(1.75f);
    EXPECT_FALSE(enabledAt(10));
    EXPECT_THROW(skill->Execute(units, {}, {}, {}), Failure);
    Pass(0.25f);
  }
}

TEST_F(SkillTest, AdditionalEffectsChooseTheirTargetsAfterTheHits) {
  auto &owner = Ally(0), &companion = Ally(1), &relocating = Ally(2);
  auto &slain = Enemy(1), &blocked = Enemy(1), &bystander = Enemy(2);
  StartRelocating(relocating);
  // Raises the block count so that the owner can hold both enemies at once.
  Apply(owner, Order(EffectType::BlockCountUp, 1));
  ASSERT_TRUE(owner.BlockStatus().TryAddBlockUnit(slain) && owner.BlockStatus().TryAddBlockUnit(blocked));
  const auto skill =
      skillFactory.CreateSpecial({.Attack = Attack(1e6f),
                                  .AdditionalEffects = {Additional(1, TargetSide::Companion, TargetType::Self),
                                                        Additional(10, TargetSide::Companion, TargetType::InRangeWithoutSelf),
                                                        Additional(100, TargetSide::Opponent, TargetType::Block)}},
                                 owner);

  const std::vector circle = {SkillTargetingUnit(owner), SkillTargetingUnit(companion), SkillTargetingUnit(relocating),
                              SkillTargetingUnit(slain), SkillTargetingUnit(blocked),   SkillTargetingUnit(bystander)};
  std::vector<SpecialSkillAdditionalEffectExecutable> executables;
  // Made before the hits, when the first enemy is still alive, yet the targets are picked only
  // during Execute.
  for (const auto& effect : skill->AdditionalEffects()) executables.emplace_back(owner, circle, effect);
  skill->Execute(units, {}, SkillTargets{&slain}, executables);

  std::vector<int> bonuses;
  for (const auto& unit : circle) bonuses.push_back(AttackRate(unit.SkillEffectable()) - 10000);
  // The slain enemy was blocked too but dies from the hit and gets nothing, and the relocating
  // ally is passed over although it is in the circle.
  EXPECT_THAT(bonuses, ElementsAre(1, 10, 0, 0, 100, 0));

  // A type that does not fit its side is refused on construction, before any skill runs.
  EXPECT_THROW(SpecialSkillAdditionalEffectExecutable(owner, {}, {nullptr, TargetSide::Opponent, TargetType::Self}), Failure);
  EXPECT_THROW(SpecialSkillAdditionalEffectExecutable(owner, {}, {nullptr, TargetSide::All, TargetType::AllByGimmick}), Failure);
}

TEST_F(SkillTest, ASpecialSkillRunsToItsEndWhenItsOwnerLeavesInTheMiddle) {
  auto& owner = Ally(0);
  auto &first = Enemy(1), &second = Enemy(2);
  const auto skill = skillFactory.CreateSpecial({.CoolTime = CoolTime(2), .Attack = Attack(100)}, owner);
  // Only the first batch triggers this, so the owner and the skill are gone while the second
  // target is still to be hit.
  owner.AttackStatus().OnPostAttack().First().Subscribe(lifetime, [&] {
    owner.Despawn();
    skill->Dispose();
  });
  const auto& fieldEffects = Record(skill->OnRequestPlayVfx());
  skill->Execute(units, {}, SkillTargets{&first, &second}, {});
  Pass(1);
  EXPECT_LT(second.HP().Rate(), 1);
  EXPECT_EQ(std::ssize(fieldEffects), 1);
  // Once disposed, the skill no longer counts down: a second later the full 2 seconds remain.
  EXPECT_EQ(skill->CoolTime().Value().RemainingSeconds(), 2);
}

TEST_F(SkillTest, AGimmickActsOnWholeSidesWithItsUnbindFirst) {
  auto& enemy = Enemy(99);
  auto& ally = Ally(0);
  AddFort();
  const GimmickOrder order{.TargetSide = GimmickTargetSide::All,
                           .ConditionType = ConditionType::GimmickAlways,
                           .Effects = {Order(EffectType::Recover), Order(EffectType::AttackUp, 1), Order(EffectType::Unbind),
                                       Order(EffectType::AttackUp, 10), Order(EffectType::GimmickPercentDamageNoVfx, 2500)}};
  const auto gimmick = GimmickCreator(skillEffects).Create({&order, 1}).at(0);
  const GimmickDuringStateTargeting targeting(units);
  const SkillTargets targets = targeting.GetTargets(*gimmick);
  // Allies come before enemies, distance plays no part, and the fort is not among the targets.
  ASSERT_THAT(targets, ElementsAre(&ally, &enemy));

  gimmick->Execute(targets);
  ASSERT_EQ(directlyEffects.Collection().Count(), 2);
  EXPECT_EQ(directlyEffects.Collection()[0].BuffDebuff->Type(), BuffDebuffType::Unbind);
  EXPECT_EQ(directlyEffects.Collection()[1].Targets, targets);
  // Both attack bonuses count: 10000 + 1 + 10.
  EXPECT_EQ(AttackRate(enemy), 10011) << "Two effects of one kind do not replace each other.";
  EXPECT_EQ(ally.HP().Rate(), 0.75f);

  units.RemoveEnemy(enemy);
  // A unit that has left the field is named as one to lose the effect.
  EXPECT_THAT(targeting.SelectNotTarget(*gimmick, targets), ElementsAre(&enemy));
}

// Each order must fail with a message that names the offending value: an effect type nobody
// handles, a condition that is missing or belongs to gimmicks, and a critical count left at 0
// where at least 1 is needed. OnSpawn, which suits an automatic skill, is refused for a gimmick.
TEST_F(SkillTest, BadOrdersFailByName) {
  auto& ally = Ally(0);
  EXPECT_THAT([&] { Apply(ally, Order(EffectType{30012})); }, Testing::FailsWith("未実装 30012"));
  EXPECT_THAT([&] { Auto(ally, {}); }, Testing::FailsWith("- None"));
  EXPECT_THAT([&] { Auto(Enemy(0), {.ConditionType = ConditionType::GimmickAlways}); }, Testing::FailsWith("- GimmickAlways"));
  EXPECT_THAT([&] { Auto(ally, {.ConditionType = ConditionType::CriticalCount}); },
              Testing::FailsWith("1以上の値を設定してください。"));
  const GimmickOrder order{.ConditionType = ConditionType::OnSpawn};
  EXPECT_THAT([&] { (void)GimmickCreator(skillEffects).Create({&order, 1}); }, Testing::FailsWith("- OnSpawn"));
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
