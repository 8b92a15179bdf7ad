/*
 * Checks when end conditions report their end and how condition values compare numbers. A
 * condition comes from endConditions_ as a copy or is built directly, gets a counter on OnEnded,
 * and is started after that, so no end can slip by uncounted. Pass and the HP calls then drive it.
 */
#include "Domain/InGame/Model/Condition/EndCondition.h"
#include "Domain/InGame/Model/Status/StatusFixture.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using EndConditionTest = StatusFixture;

TEST_F(EndConditionTest, TimeEndsOnceOnTheTickThatUsesItUpAndStandsStillInAPause) {
  const auto condition = endConditions_.Get(EndConditionType::Time, 1000)->Copy(*this);
  const int& ends = Count(condition->OnEnded());
  condition->Start();
  Pass(0.75f);
  // 0.75 s of the 1000 ms are used by now. The 5 s at scale 0 add nothing, so the last 0.25 s
  // complete the second exactly.
  clock_.ChangeScale(0);
  Pass(5);
  EXPECT_EQ(ends, 0);

  clock_.ChangeScale(1);
  Pass(0.25f);
  EXPECT_EQ(ends, 1);
  Pass(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(condition->Copy(*this)->IsEnded());
}

TEST_F(EndConditionTest, HpWaitsForAChangeEvenIfItHoldsAtTheStart) {
  hp_.Damage(Damage(600));
  EndConditionHp condition(hp_, std::make_shared<LessFloatConditionValue>(0.5f));
  const int& ends = Count(condition.OnEnded());
  condition.Start();
  // The heal is a change too, yet it does not end the condition; the first damage of 1 does, and
  // the second adds no further end.
  hp_.Heal(Heal(100));
  EXPECT_EQ(ends, 0);
  hp_.Damage(Damage(1));
  hp_.Damage(Damage(1));
  EXPECT_EQ(ends, 1);
}

TEST_F(EndConditionTest, RefusesBadMasterData) {
  EXPECT_THAT([&] { (void)endConditions_.Get(EndConditionType{3}, 0); }, Testing::FailsWith("- 3"));
  EXPECT_THROW(endConditions_.Get(EndConditionType::NormalAttackCount, -1)->Copy(*this)->Start(), Failure);
}

TEST(ConditionValueTest, ComparesOnlyItsOwnTypeOfNumber) {
  EXPECT_TRUE(GreaterEqualFloatConditionValue(0.5f).Valid(0.5f));
  EXPECT_FALSE(GreaterFloatConditionValue(0.5f).Valid(0.5f));
  EXPECT_TRUE(LessIntegerConditionValue(2).Valid(1));
  // 1.0f is below 2, but an integer condition rejects a float, just as a float condition rejects
  // an empty value.
  EXPECT_FALSE(LessIntegerConditionValue(2).Valid(1.0f));
  EXPECT_FALSE(LessEqualFloatConditionValue(2).Valid({}));

  const GreaterEqualTimeConditionValue time(2500);
  // 2500 ms count as 2 whole seconds, for the display and the comparison alike.
  EXPECT_EQ(time.ValueToDisplay(), "2");
  EXPECT_TRUE(time.Valid(2));
  EXPECT_FALSE(time.Valid(1));
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
