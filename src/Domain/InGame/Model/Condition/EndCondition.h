#pragma once

#include <memory>

#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Condition/ConditionValue.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"
#include "Domain/Skill/Model/SkillVocabulary.h"

namespace Vorlan::Domain::InGame::Model {

using Skill::Model::EndConditionType;

/// Decides when a lasting effect is over. An effect's definition holds a template that never starts; each running copy of the
/// effect owns a started copy of it.
class EndConditionBase {
 public:
  virtual ~EndConditionBase() = default;

  [[nodiscard]] Stream<> OnEnded() const { return ended_; }
  [[nodiscard]] virtual bool IsEnded() const = 0;

  virtual void Start() = 0;
  /// An unstarted condition of the same settings, for the unit whose attacks `detector` reports.
  [[nodiscard]] virtual std::unique_ptr<EndConditionBase> Copy(const IEndConditionCountDetector& detector) const = 0;
  /// Stops watching, silently.
  void Dispose();

 protected:
  /// Stops watching and publishes the end. A listener may destroy the condition.
  void NoticeEnded();
  [[nodiscard]] Lifetime& Watch() { return watch_; }

 private:
  Subject<> ended_;
  Lifetime watch_;
};

/// Never ends.
class EndConditionNone final : public EndConditionBase {
 public:
  [[nodiscard]] bool IsEnded() const override { return false; }
  void Start() override {}
  [[nodiscard]] std::unique_ptr<EndConditionBase> Copy(const IEndConditionCountDetector& detector) const override;
};

/// Ends after a span of battle time. A span of 0 never publishes its end, so its effect lasts until it is removed.
class EndConditionSeconds final : public EndConditionBase {
 public:
  EndConditionSeconds(const IInGameTime& inGameTime, TimeUnit effectTime)
      : inGameTime_(inGameTime), effectTime_(effectTime), remaining_(effectTime.Seconds()) {}

  [[nodiscard]] float Remaining() const { return remaining_; }
  [[nodiscard]] bool IsInTime() const { return remaining_ > 0; }
  [[nodiscard]] bool IsEnded() const override { return !IsInTime(); }
  /// A tie gives `other`.
  [[nodiscard]] const EndConditionSeconds& GetLongerRemaining(const EndConditionSeconds& other) const {
    return remaining_ > other.remaining_ ? *this : other;
  }

  void Overwrite(const EndConditionSeconds& other) { remaining_ = other.remaining_; }
  void Start() override;
  [[nodiscard]] std::unique_ptr<EndConditionBase> Copy(const IEndConditionCountDetector& detector) const override;

 private:
  const IInGameTime& inGameTime_;
  TimeUnit effectTime_;
  float remaining_;
};

/// Ends after a number of hits of the bearer's normal attacks. A count of 0 ends inside `Start`; a negative one fails there.
class EndConditionNormalAttackCount final : public EndConditionBase {
 public:
  /// A template has no detector.
  explicit EndConditionNormalAttackCount(int count, const IEndConditionCountDetector* detector = nullptr)
      : count_(count), detector_(detector) {}

  [[nodiscard]] bool IsEnded() const override { return count_ < 1; }
  void Start() override;
  [[nodiscard]] std::unique_ptr<EndConditionBase> Copy(const IEndConditionCountDetector& detector) const override;

 private:
  int count_;
  const IEndConditionCountDetector* detector_;
};

/// Ends at the first change of hit points after `Start` that leaves their rate valid for the condition value. It can be started
/// again once it has ended.
class EndConditionHp final : public EndConditionBase {
 public:
  EndConditionHp(const IGameHp& hp, std::shared_ptr<const IConditionValue> conditionValue)
      : hp_(hp), conditionValue_(std::move(conditionValue)) {}

  [[nodiscard]] bool IsEnded() const override;
  void Start() override;
  [[nodiscard]] std::unique_ptr<EndConditionBase> Copy(const IEndConditionCountDetector& detector) const override;

 private:
  const IGameHp& hp_;
  std::shared_ptr<const IConditionValue> conditionValue_;
};

/// Builds end-condition templates from master data. One per battle.
class EndConditionProvider {
 public:
  explicit EndConditionProvider(IInGameTime& inGameTime) : inGameTime_(inGameTime) {}

  /// `endValue` is milliseconds or hits.
  [[nodiscard]] std::unique_ptr<EndConditionBase> Get(EndConditionType endType, int endValue) const;

 private:
  const IInGameTime& inGameTime_;
};

}  // namespace Vorlan::Domain::InGame::Model
