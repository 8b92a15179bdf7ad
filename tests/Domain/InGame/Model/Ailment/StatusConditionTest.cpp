/*
 * Checks how long ailments last, when they hold a unit still, and in which order their events are
 * heard. The tests inflict ailments and let time pass through the shared fixture, then read the
 * collection or the events it published.
 */
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Status/StatusFixture.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using StatusConditionTest = StatusFixture;
using Type = DisorderType;

// Stun is refused a second time at 9.75 seconds and still ends at 10, so the attempt does not
// extend it. Curse outlasts all 84 seconds, and an unknown type throws.
TEST_F(StatusConditionTest, EachKindLastsItsOwnTimeAndIsNotRenewed) {
  const std::pair<Type, float> durations[] = {{Type::Stun, 10},         {Type::Freeze, 6}, {Type::Poison, 12},
                                              {Type::DeadlyPoison, 12}, {Type::Burn, 9},   {Type::Debility, 20},
                                              {Type::Laceration, 15}};
  Inflict(Type::Curse);
  for (const auto& [type, seconds] : durations) {
    SCOPED_TRACE(EnumName(type));
    EXPECT_TRUE(Inflict(type));
    Pass(seconds - 0.25f);
    EXPECT_FALSE(Inflict(type));
    Pass(0.25f);
    EXPECT_FALSE(ailments_.HasDisorder(type));
  }
  EXPECT_TRUE(ailments_.HasDisorder(Type::Curse));
  EXPECT_THROW(Inflict(Type{50007}), Failure);
}

// The listener reads IsImmobile during the notification, so the value must be updated before the
// change is published. Freeze alone keeps it true after stun has gone.
TEST_F(StatusConditionTest, ImmobileUntilNeitherStunNorFreezeRemains) {
  std::vector<bool> seenByListeners;
  ailments_.OnChangedCondition().Subscribe(lifetime_, [&] { seenByListeners.push_back(ailments_.IsImmobile().Value()); });
  for (const Type type : {Type::Poison, Type::Stun, Type::Freeze}) Inflict(type);
  ailments_.Disable(Type::Stun);
  ailments_.Disable(Type::Freeze);
  EXPECT_THAT(seenByListeners, testing::ElementsAre(false, true, true, true, false));
}

TEST_F(StatusConditionTest, AnEndIsHeardBeforeTheRemovalAndOnlyARecoveryReportsItself) {
  std::vector<std::string> events;
  // Subscribes as each ailment is added, before it can end.
  ailments_.Disorders().ObserveAdd().Subscribe(
      lifetime_, [&](const auto& added) { added.value->OnEnded().Subscribe(lifetime_, [&] { events.emplace_back("ended"); }); });
  ailments_.OnChangedCondition().Subscribe(
      lifetime_, [&](auto change) { events.push_back((change.IsAdd ? "+" : "-") + GetJapaneseName(change.Type)); });
  ailments_.OnRecover().Subscribe(lifetime_, [&] { events.emplace_back("recovered"); });

  Inflict(Type::Curse);
  ailments_.DisableAll();
  Inflict(Type::Burn);
  ailments_.Recover();
  EXPECT_THAT(events, testing::ElementsAre("+呪い", "ended", "-呪い", "+火傷", "ended", "-火傷", "recovered"));
}

TEST_F(StatusConditionTest, TheAilmentsOfADepartedUnitStopSilently) {
  Inflict(Type::Stun);
  // Both are references to running counts, so the final sum includes whatever came after disposal.
  // Twenty seconds is past the stun's ten.
  const int& ends = Count(ailments_.Disorders()[0]->OnEnded());
  const int& changes = Count(ailments_.OnChangedCondition());
  ailments_.Dispose();
  EXPECT_FALSE(Inflict(Type::Poison));
  Pass(20);
  EXPECT_EQ(ends + changes, 0);
}

}  // namespace

}  // namespace Vorlan::Domain::InGame::Model
