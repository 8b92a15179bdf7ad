/*
 * Holds the battle's mode in one reactive property, which the battle systems write through
 * `IInGameModeStatus` and others observe through its read-only base.
 */
#pragma once

#include "Core/Reactive/ReactiveProperty.h"

namespace Vorlan::Domain::InGame::Model {

enum class InGameMode { None, StartAnimation, Play, SpecialSkillEffectMovie, SpecialSkillEffect, Pause, End };

// Each of these helpers matches exactly one mode, so during `SpecialSkillEffect` the battle counts
// as neither playing, paused nor ended.
constexpr bool IsPlay(InGameMode mode) { return mode == InGameMode::Play; }
constexpr bool IsPause(InGameMode mode) { return mode == InGameMode::Pause; }
constexpr bool IsEnd(InGameMode mode) { return mode == InGameMode::End; }

class IReadOnlyInGameModeStatus {
 public:
  virtual ~IReadOnlyInGameModeStatus() = default;
  [[nodiscard]] virtual const ReactiveProperty<InGameMode>& Mode() const = 0;
};

class IInGameModeStatus : public IReadOnlyInGameModeStatus {
 public:
  virtual void SetValueAndForceNotify(InGameMode mode) = 0;
  virtual void ChangeMode(InGameMode mode) = 0;
};

/// Holds the battle's mode. The battle systems switch it; the model only reads it.
class InGameModeStatus final : public IInGameModeStatus {
 public:
  [[nodiscard]] const ReactiveProperty<InGameMode>& Mode() const override { return mode_; }
  void SetValueAndForceNotify(InGameMode mode) override { mode_.SetValueAndForceNotify(mode); }
  void ChangeMode(InGameMode mode) override { mode_.SetValue(mode); }

 private:
  // A battle starts outside `Play`, so whatever waits for `IsPlay`, such as the verdict in
  // `Judgement`, is held back until the mode has been switched.
  ReactiveProperty<InGameMode> mode_{InGameMode::StartAnimation};
};

}  // namespace Vorlan::Domain::InGame::Model
