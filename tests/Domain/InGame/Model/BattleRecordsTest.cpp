/*
 * Checks small battle records that hold or cycle values: effect overrides, attacker ids, attack
 * motions and victory rewards.
 */
#include <gmock/gmock.h>

#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/Model/Flow/VictoryDetail.h"
#include "Support/Battle/BattleSamples.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Testing {
namespace {

// The enemy index 2 and the deck index 2 share a number but not an override, so a lookup must use
// the right kind of index.
TEST(BattleRecordsTest, AnIdentityBelongsToOneSide) {
  MeleeVfxOverrider overrides;
  overrides.SetOverrideVfx(EnemyIndex(2), {"claw"});
  EXPECT_EQ(overrides.GetOverrideVfx(EnemyIndex(2))->EffectName, "claw");
  EXPECT_EQ(overrides.GetOverrideVfx(InDeckIndex(2)), nullptr);

  const AttackerUnitId attacker(EnemyUnitId("9"), {});
  EXPECT_EQ(attacker.AsEnemyUnitId(), EnemyUnitId("9"));
  EXPECT_THAT([&] { (void)attacker.AsAllyUnitId(); }, FailsWith("IsAlly is false"));
}

// The motion wraps after Max. GetEffect moves on by itself with each call, while the result of
// Next has to be stored.
TEST(BattleRecordsTest, MotionsAndTheirEffectsComeInTurn) {
  MotionNumber motion{.Max = 2};
  AttackVfx effects({{"1"}, {"2"}});
  for (const int expected : {1, 2, 1}) {
    EXPECT_EQ(motion.Number, expected);
    EXPECT_EQ(effects.GetEffect().EffectName, std::to_string(expected));
    motion = motion.Next();
  }
  EXPECT_TRUE(AttackVfx({}).GetEffect().IsEmpty());
}

TEST(BattleRecordsTest, AVictoryShowsItsRewardsThroughTheirItems) {
  const auto item = std::make_shared<Domain::Item::Model::UnitLevelItem>(4, "Tonic", "", "tonic");
  VictoryDetail victory;
  // Rewards are optional: the list must be created before an item goes in, and the first-clear
  // rewards stay unset.
  victory.BattleResultInfo.Rewards.QuestRewards.emplace().push_back({item, 3});
  const auto& rewards = victory.BattleResultInfo.Rewards;
  EXPECT_EQ(rewards.QuestRewards->at(0).ItemId(), 4);
  EXPECT_EQ(rewards.QuestRewards->at(0).Name(), "Tonic");
  EXPECT_FALSE(rewards.FirstClearRewards.has_value());
}

}  // namespace
}  // namespace Vorlan::Testing
