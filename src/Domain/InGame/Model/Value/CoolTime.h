#pragma once

#include <algorithm>

namespace Vorlan::Domain::InGame::Model {

/// A countdown in battle seconds: until the next sortie, relocation, attack or skill. Immutable; created ready.
class CoolTime {
 public:
  CoolTime() = default;
  explicit CoolTime(float totalSeconds) : total_(totalSeconds) {}

  [[nodiscard]] float TotalSeconds() const { return total_; }
  [[nodiscard]] float RemainingSeconds() const { return remaining_; }
  [[nodiscard]] float SpeedRate() const { return speedRate_; }
  [[nodiscard]] bool IsInCoolTime() const { return remaining_ > 0; }
  /// 0 when just started, 1 when ready.
  [[nodiscard]] float Normalize() const { return total_ > 0 ? std::clamp((total_ - remaining_) / total_, 0.0f, 1.0f) : 1; }

  /// Fails while the countdown is still running.
  [[nodiscard]] CoolTime Start() const;
  [[nodiscard]] CoolTime Progress(float deltaTime) const {
    return {total_, std::max(0.0f, remaining_ - speedRate_ * deltaTime), speedRate_};
  }
  [[nodiscard]] CoolTime SetTotalSpeedRate(float rate) const { return {total_, remaining_, rate}; }
  [[nodiscard]] CoolTime ResetTotalSpeedRate() const { return SetTotalSpeedRate(1); }

  bool operator==(const CoolTime&) const = default;

 private:
  CoolTime(float total, float remaining, float speedRate) : total_(total), remaining_(remaining), speedRate_(speedRate) {}

  float total_ = 0;
  float remaining_ = 0;
  float speedRate_ = 1;
};

/// What is left of a fixed span, in seconds. Unlike a cool time it runs on below 0. Immutable.
class LifeTime {
 public:
  explicit LifeTime(float value) : LifeTime(value, value) {}
  LifeTime(float value, float remaining) : value_(value), remaining_(remaining) {}

  [[nodiscard]] float Value() const { return value_; }
  [[nodiscard]] float Remaining() const { return remaining_; }
  [[nodiscard]] LifeTime Minus(float deltaTime) const { return {value_, remaining_ - deltaTime}; }

 private:
  float value_;
  float remaining_;
};

}  // namespace Vorlan::Domain::InGame::Model
