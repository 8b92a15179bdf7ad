/*
 * Sets up the statuses of one unit on a hand-driven clock, so that tests can add effects and watch
 * them end. `Define` makes effect definitions, `Inflict` adds ailments, and `Pass` steps the frame
 * loop behind the clock. The fixture is also the detector of normal attacks: effects limited by
 * hits listen to `normalAttack_`, which the tests fire themselves. The members refer to one
 * another, so their order of declaration matters.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Condition/EndCondition.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/SkillStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

/// The statuses of one unit with 1000 hit points, without the unit.
class StatusFixture : public testing::Test, public IEndConditionCountDetector {
 protected:
  /// How an effect of a test stacks and ends.
  struct Terms {
    bool IsStackable = false;
    EndConditionType EndType = EndConditionType::None;
    // Milliseconds or number of normal attacks, depending on `EndType`.
    int EndValue = 0;
  };
  static Terms Stackable() { return {.IsStackable = true}; }
  static Terms ForMilliseconds(int time) { return {.EndType = EndConditionType::Time, .EndValue = time}; }
  static Terms ForHits(int count) { return {.EndType = EndConditionType::NormalAttackCount, .EndValue = count}; }

  [[nodiscard]] Stream<> OnNormalAttack() const override { return normalAttack_; }

  // Each call draws a new Guid, so two calls with equal arguments give two different effects. To
  // test a repeated effect, add one definition twice.
  auto Define(StatusUpDownType type, float value, Terms terms = {false, EndConditionType::None, 0}) {
    return StatusUpDownProvider(endConditions_)
        .Get(type, PartRate::CreateTenThousand(value), terms.EndType, terms.EndValue, terms.IsStackable, Guid::New());
  }
  auto Define(BuffDebuffType type, float value = 0, Terms terms = {false, EndConditionType::None, 0}) {
    return BuffDebuffProvider(endConditions_)
        .GetGimmickEffect(type, PartRate::CreateTenThousand(value), terms.EndType, terms.EndValue, terms.IsStackable,
                          Guid::New());
  }
  bool Inflict(DisorderType type) {
    const auto disorder = DisorderFactory(clock_).Create(type);
    // Starts the ailment's end condition, which runs on the fixture's clock.
    disorder->SubscribeEndCondition();
    return ailments_.Add(disorder);
  }
  /// Counts the events of `stream` from now on.
  template <class T>
  const int& Count(const Stream<T>& stream) {
    // The reference stays valid for the whole test, so callers read the live count through it.
    int& count = counts_.emplace_back();
    stream.Subscribe(lifetime_, [&count] { ++count; });
    return count;
  }
  /// In quarters of a second, which add up exactly.
  void Pass(float seconds) {
    // A time between two quarters is rounded up: 0.3 takes two steps, and zero takes none.
    for (float passed = 0; passed < seconds; passed += 0.25f) loop_.Step(0.25f);
  }

  FrameLoop loop_;
  InGameTime clock_{loop_};
  EndConditionProvider endConditions_{clock_};
  SpawnedUnitList units_;
  Subject<> normalAttack_;
  GameHp hp_{HP(1000)};
  BuffDebuffStatus buffs_{*this, hp_};
  StatusCondition ailments_;
  SkillStatus status_{InDeckIndex(0), clock_, units_, *this, hp_, buffs_, ailments_};
  // A deque, because appending to it leaves references to earlier counters valid; a vector could
  // move them.
  std::deque<int> counts_;
  // Last, so it is destroyed first, before the counters and streams its subscriptions use.
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
