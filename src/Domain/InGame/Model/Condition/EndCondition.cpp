/*
 * Implements the ways a lasting effect can run out: never, by battle time, by attacks or by hit
 * points. The provider builds templates, Copy turns one into a condition for a particular bearer,
 * and Start subscribes it to its source. When the source brings the end about, NoticeEnded drops
 * that subscription and tells the listeners, who must have subscribed before Start because an end
 * can come inside it.
 */
#include "Domain/InGame/Model/Condition/EndCondition.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

void EndConditionBase::Dispose() {
  ended_.Dispose();
  watch_.End();
}

// The watch is cleared first and nothing is touched after OnNext, because a listener may destroy
// this object. Callers must likewise do nothing after this call.
void EndConditionBase::NoticeEnded() {
  watch_.Clear();
  ended_.OnNext();
}

std::unique_ptr<EndConditionBase> EndConditionNone::Copy(const IEndConditionCountDetector&) const {
  return std::make_unique<EndConditionNone>();
}

void EndConditionSeconds::Start() {
  // A span of 0 gets no subscription, so no end is published although IsEnded is already true.
  if (!IsInTime()) return;
  inGameTime_.OnUpdate().Subscribe(Watch(), [this] {
    remaining_ -= inGameTime_.DeltaTime();
    if (IsEnded()) NoticeEnded();
  });
}

// Takes the configured span, not the remaining time, so a copy of a half-run condition starts in
// full.
std::unique_ptr<EndConditionBase> EndConditionSeconds::Copy(const IEndConditionCountDetector&) const {
  return std::make_unique<EndConditionSeconds>(inGameTime_, effectTime_);
}

void EndConditionNormalAttackCount::Start() {
  // Checked before IsEnded, which would accept a negative count as a normal end.
  if (count_ < 0) Fail("An effect cannot last for {} attacks.", count_);
  if (detector_ == nullptr) Fail("The template of an end condition cannot be started.");
  if (IsEnded()) return NoticeEnded();
  detector_->OnNormalAttack().Subscribe(Watch(), [this] {
    // From a count of 2, the first hit leaves 1 and the second leaves 0, which ends it.
    --count_;
    if (IsEnded()) NoticeEnded();
  });
}

std::unique_ptr<EndConditionBase> EndConditionNormalAttackCount::Copy(const IEndConditionCountDetector& detector) const {
  return std::make_unique<EndConditionNormalAttackCount>(count_, &detector);
}

bool EndConditionHp::IsEnded() const { return conditionValue_->Valid(hp_.Rate()); }

// The current rate is not tested here; only a later change can end the condition.
void EndConditionHp::Start() {
  hp_.OnChanged().Subscribe(Watch(), [this] {
    if (IsEnded()) NoticeEnded();
  });
}

std::unique_ptr<EndConditionBase> EndConditionHp::Copy(const IEndConditionCountDetector&) const {
  return std::make_unique<EndConditionHp>(hp_, conditionValue_);
}

// A count condition is built without a detector, so it has to go through Copy before it can start.
std::unique_ptr<EndConditionBase> EndConditionProvider::Get(EndConditionType endType, int endValue) const {
  switch (endType) {
    case EndConditionType::None:
      return std::make_unique<EndConditionNone>();
    case EndConditionType::Time:
      return std::make_unique<EndConditionSeconds>(inGameTime_, TimeUnit::CreateMilliseconds(static_cast<float>(endValue)));
    case EndConditionType::NormalAttackCount:
      return std::make_unique<EndConditionNormalAttackCount>(endValue);
  }
  Fail("次のEndTypeクラスの取得処理を追加する必要があります。- {}", ToNumber(endType));
}

}  // namespace Vorlan::Domain::InGame::Model
