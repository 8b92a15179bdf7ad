/*
 * Checks how points towards an ailment build up on an enemy, when they cause its onset, and what
 * reduces or drops them. Most tests add points for one fixed enemy and read the sum back from the
 * same collection. The last one sends on-hit effects through, and also looks at the separate
 * queues for fatal blows and knock-backs.
 */
#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/Model/Skill/SkillFixture.h"
#include "Domain/InGame/Model/Status/OnHitEffectStatus.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using Type = DisorderType;

class OnsetPointTest : public SkillFixture {
 protected:
  // Returns the stored sum and not the points given, which shows what resistance took off.
  int Add(Type type, int points) {
    onsetPoints.Add(type, enemy_.UnitIndex(), DisorderOnsetPoint(points));
    return Points(type);
  }
  int Points(Type type) { return onsetPoints.GetDisorderOnsetPoint(enemy_.UnitIndex(), type); }

  IEnemyUnit& enemy_ = Enemy(1);
};

// After the onset the sum stays at 12000 and nothing more is published. A reset with a type spares
// the single burn point, while one without a type clears the unit.
TEST_F(OnsetPointTest, AnAilmentSetsInOnceUntilItsPointsAreReset) {
  std::vector<OnsetResult> onsets;
  onsetPoints.OnOnset().Subscribe(lifetime, [&](const OnsetResult& onset) { onsets.push_back(onset); });
  Add(Type::Burn, 1);
  for (const int sum : {4000, 8000, 12000, 12000}) EXPECT_EQ(Add(Type::Stun, 4000), sum);
  EXPECT_THAT(onsets, testing::ElementsAre(OnsetResult{Type::Stun, enemy_.UnitIndex()}));

  onsetPoints.Reset(Type::Stun, enemy_.UnitIndex());
  EXPECT_EQ(Add(Type::Stun, 4000), 4000);
  EXPECT_EQ(Points(Type::Burn), 1);
  onsetPoints.Reset(enemy_.UnitIndex());
  EXPECT_EQ(Points(Type::Burn) + Points(Type::Stun), 0);
}

// A resistance of 3000 leaves seven tenths: 5000 becomes 3500, and 5 becomes 4 because 3.5 is not
// cut down.
TEST_F(OnsetPointTest, ResistanceTakesItsShareAndADisablerEverything) {
  Apply(enemy_, Order(EffectType::DisorderResistance, 3000));
  Apply(enemy_, Order(EffectType::StunDisabler));
  EXPECT_EQ(Add(Type::Poison, 5000), 3500);
  EXPECT_EQ(Add(Type::Burn, 5), 4);
  EXPECT_EQ(Add(Type::Stun, 5000), 0);
  Apply(enemy_, Order(EffectType::AllDebuffDisabler));
  EXPECT_EQ(Add(Type::Freeze, 5000), 0);
}

TEST_F(OnsetPointTest, PointsForAUnitThatHasLeftAreDroppedQuietly) {
  units.RemoveEnemy(enemy_);
  EXPECT_EQ(Add(Type::Stun, 5000), 0);
}

// An index that never belonged to a unit is reported, unlike that of a removed enemy.
TEST_F(OnsetPointTest, PointsForAUnitThatNeverCameAreAnError) {
  Testing::ExpectErrorLog("対象のユニットが見つかりませんでした。");
  onsetPoints.Add(Type::Stun, EnemyIndex(77), DisorderOnsetPoint(1));
}

TEST_F(OnsetPointTest, EveryOnHitEffectReachesItsAilmentOrQueue) {
  auto& ally = Ally(0);
  using enum EffectType;
  // Each effect gets its own power of two, so a sum tells which effects arrived: stun expects 1 +
  // 128, from the first and the eighth code.
  int value = 1;
  for (const EffectType code :
       {EnchantStunAttack, EnchantPoisonAttack, EnchantBurnAttack, EnchantDebilityAttack, EnchantLacerationAttack,
        EnchantFatalAttack, EnchantKnockBackAttack, CriticalTargetingStun, CriticalTargetingBurn, CriticalTargetingKnockBack}) {
    Apply(ally, Order(code, value));
    value *= 2;
  }
  // The ally merely carries these effects until they are executed against a target, whereas Freeze
  // is applied to the enemy directly.
  for (const auto& effect : ally.EnchantAttackEffectStatus().Effects()) effect->Execute(enemy_.UnitIndex());
  for (const auto& effect : ally.CriticalTargetingEffectStatus().Effects()) effect->Execute(enemy_.UnitIndex());
  Apply(enemy_, Order(Freeze, 3));

  for (const auto& [type, points] : {std::pair(Type::Stun, 1 + 128),
                                     {Type::Poison, 2},
                                     {Type::Burn, 4 + 256},
                                     {Type::Debility, 8},
                                     {Type::Laceration, 16},
                                     {Type::Freeze, 3}}) {
    EXPECT_EQ(Points(type), points) << EnumName(type);
  }
  const IUniqueUnitIndex target = enemy_.UnitIndex();
  const auto chance = PartRate::CreateTenThousand;
  EXPECT_THAT(
      fatals.Collection().Items(),
      testing::ElementsAre(FatalStackItem{target, chance(32), {"Effect/enchant_fatal_attack_activation", "Se/Vorlan_SE071"}}));
  EXPECT_THAT(knockBacks.Collection().Items(),
              testing::ElementsAre(KnockBackStackItem{target, chance(64)}, KnockBackStackItem{target, chance(512)}));
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
