/*
 * Keeps a running number of allies as an observable value beside a fixed maximum; callers move it
 * one step at a time and watch the property for changes.
 */
#pragma once

#include "Core/Reactive/ReactiveProperty.h"

namespace Vorlan::Domain::InGame::Model {

/// The number of allies on the field and its limit, which the spawner enforces.
class IAllyCounter {
 public:
  virtual ~IAllyCounter() = default;
  [[nodiscard]] virtual const ReactiveProperty<int>& SpawnCount() const = 0;
  [[nodiscard]] virtual int MaxCount() const = 0;
  virtual void CountUp() = 0;
  virtual void CountDown() = 0;
};

class AllyCounter final : public IAllyCounter {
 public:
  explicit AllyCounter(int maxCount) : maxCount_(maxCount) {}

  [[nodiscard]] const ReactiveProperty<int>& SpawnCount() const override { return spawnCount_; }
  [[nodiscard]] int MaxCount() const override { return maxCount_; }
  // No limit is applied here: with a maximum of 8, a ninth call gives 9, so callers compare with
  // `MaxCount` first.
  void CountUp() override { spawnCount_.SetValue(spawnCount_.Value() + 1); }
  void CountDown() override { spawnCount_.SetValue(spawnCount_.Value() - 1); }

 private:
  int maxCount_;
  ReactiveProperty<int> spawnCount_{0};
};

}  // namespace Vorlan::Domain::InGame::Model
