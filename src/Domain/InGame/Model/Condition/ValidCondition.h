#pragma once

#include <memory>

#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/CoolTime.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"

namespace Vorlan::Domain::InGame::Model {

enum class ValidConditionExecuteType {
  /// The skill's effects run once for each activation.
  Common,
  /// The effects last from an activation until the next deactivation.
  DuringState,
};

/// Decides when an automatic skill or a gimmick fires. It applies nothing itself: the battle systems update it on every tick and
/// answer its streams.
class IValidCondition {
 public:
  virtual ~IValidCondition() = default;
  [[nodiscard]] virtual ValidConditionExecuteType ExecuteType() const = 0;
  [[nodiscard]] virtual Stream<> OnActivated() const = 0;
  /// Only `DuringState` kinds publish this.
  [[nodiscard]] virtual Stream<> OnDeactivated() const = 0;
  virtual void Update(float deltaTime) = 0;
  // Each acts only while its own cool time runs.
  virtual void ShortenFirstCoolTime(TimeUnit time) = 0;
  virtual void ShortenCoolTime(TimeUnit time) = 0;
  virtual void Dispose() = 0;
};

/// What every kind of condition is limited by.
struct ActivationLimits {
  /// Runs from the moment the condition is built.
  TimeUnit FirstCoolTime;
  TimeUnit CoolTime;
  /// Below 1 there is no limit.
  int ActivateMaxCount = 0;
};

/// Keeps the two cool times and the count of activations for the kinds of condition.
class ValidConditionBase : public IValidCondition {
 public:
  [[nodiscard]] ValidConditionExecuteType ExecuteType() const final { return executeType_; }
  [[nodiscard]] Stream<> OnActivated() const final { return activated_; }
  [[nodiscard]] Stream<> OnDeactivated() const final { return deactivated_; }
  [[nodiscard]] bool IsInFirstCoolTime() const { return firstCoolTime_.IsInCoolTime(); }
  [[nodiscard]] bool IsInCoolTime() const { return coolTime_.IsInCoolTime(); }

  void Update(float deltaTime) final { Progress(IsInFirstCoolTime() ? firstCoolTime_ : coolTime_, deltaTime); }
  void ShortenFirstCoolTime(TimeUnit time) final;
  void ShortenCoolTime(TimeUnit time) final;
  void Dispose() final;
  /// A departed unit's skills must not fire on.
  void DisposeOnDespawn(const IDamageable& owner);

 protected:
  ValidConditionBase(ValidConditionExecuteType executeType, const ActivationLimits& limits);

  /// The kind's own evaluation, called while no cool time runs. The kinds that follow events have none.
  virtual void OnUpdate(float /*deltaTime*/) {}

  [[nodiscard]] bool IsBelowCountLimit() const { return activateMaxCount_ < 1 || activateCount_ < activateMaxCount_; }
  /// No cool time runs, the count allows, and this is not a consequence of the activation being published: a skill that shortens
  /// its own cool time would otherwise recurse without end.
  [[nodiscard]] bool CanActivate() const {
    return !IsInFirstCoolTime() && !IsInCoolTime() && IsBelowCountLimit() && !isActivating_;
  }

  void CountActivation() { ++activateCount_; }
  void StartCoolTime() { coolTime_ = CoolTime(coolTime_.TotalSeconds()).Start(); }
  void NoticeActivate();
  void NoticeDeactivate() { deactivated_.OnNext(); }
  /// Listeners see the new cool time already running.
  void ActivateWithCoolTime();

  Lifetime lifetime_;

 private:
  void Progress(CoolTime& coolTime, float seconds);

  ValidConditionExecuteType executeType_;
  CoolTime firstCoolTime_;
  CoolTime coolTime_;
  int activateMaxCount_;
  int activateCount_ = 0;
  bool isActivating_ = false;
  Subject<> activated_;
  Subject<> deactivated_;
};

/// A gate that some conditions consult at the moment they would fire.
class IExecutableCondition {
 public:
  virtual ~IExecutableCondition() = default;
  [[nodiscard]] virtual bool IsExecutable() const = 0;
};

class ExecutableConditionAlways final : public IExecutableCondition {
 public:
  [[nodiscard]] bool IsExecutable() const override { return true; }
};

class ExecutableConditionNotRelocating final : public IExecutableCondition {
 public:
  explicit ExecutableConditionNotRelocating(const IAllyUnit& unit) : unit_(unit) {}
  [[nodiscard]] bool IsExecutable() const override;

 private:
  const IAllyUnit& unit_;
};

}  // namespace Vorlan::Domain::InGame::Model
