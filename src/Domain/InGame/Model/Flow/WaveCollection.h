#pragma once

#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Flow/Wave.h"

namespace Vorlan::Domain::InGame::Model {

/// The waves of the battle and which of them is on.
class IWaveCollection {
 public:
  virtual ~IWaveCollection() = default;
  [[nodiscard]] virtual const WaveList& Waves() const = 0;
  [[nodiscard]] virtual Wave& CurrentWave() const = 0;
  /// Publishes when the next wave has started.
  [[nodiscard]] virtual Stream<> OnProgress() const = 0;
  /// Publishes whenever the last wave does.
  [[nodiscard]] virtual Stream<> OnAchievedAll() const = 0;
  /// Does nothing on the last wave.
  virtual void NextWave(float gameTime) = 0;

  [[nodiscard]] int MaxWaveCount() const { return static_cast<int>(Waves().size()); }
  [[nodiscard]] bool IsLastWave() const { return &CurrentWave() == Waves().back().get(); }
  /// The totals leave out enemies that are not countable.
  [[nodiscard]] int TotalEnemyCount() const;
  [[nodiscard]] int TotalBossCount() const;
  [[nodiscard]] int TotalFortCount() const;
  [[nodiscard]] bool ExistsCountableUnit() const { return TotalEnemyCount() > 0; }
  [[nodiscard]] bool ExistsCountableFort() const { return TotalFortCount() > 0; }
};

/// The battle systems start the first wave and move on to the next. One per battle.
class WaveCollection final : public IWaveCollection {
 public:
  /// Fails for a battle without waves.
  explicit WaveCollection(const WaveFactory& factory);

  [[nodiscard]] const WaveList& Waves() const override { return waves_; }
  [[nodiscard]] Wave& CurrentWave() const override { return *waves_[currentWaveIndex_]; }
  [[nodiscard]] Stream<> OnProgress() const override { return onProgress_; }
  [[nodiscard]] Stream<> OnAchievedAll() const override { return waves_.back()->OnAchieved(); }
  void NextWave(float gameTime) override;

 private:
  WaveList waves_;
  std::size_t currentWaveIndex_ = 0;
  Subject<> onProgress_;
};

/// How many of the battle's opponents have left the field, and how many of those died.
class DespawnCounter {
 public:
  [[nodiscard]] const ReactiveProperty<int>& DespawnCount() const { return despawnCount_; }
  [[nodiscard]] const ReactiveProperty<int>& DeathCount() const { return deathCount_; }
  [[nodiscard]] int MaxCount() const { return maxCount_; }

  void CountUp() { despawnCount_.SetValue(despawnCount_.Value() + 1); }
  void DeathCountUp() { deathCount_.SetValue(deathCount_.Value() + 1); }

 protected:
  explicit DespawnCounter(int maxCount) : maxCount_(maxCount) {}

 private:
  int maxCount_;
  ReactiveProperty<int> despawnCount_{0};
  ReactiveProperty<int> deathCount_{0};
};

class EnemyCounter final : public DespawnCounter {
 public:
  explicit EnemyCounter(const IWaveCollection& waves) : DespawnCounter(waves.TotalEnemyCount()) {}
};
using IEnemyCounter = EnemyCounter;

class FortCounter final : public DespawnCounter {
 public:
  explicit FortCounter(const IWaveCollection& waves) : DespawnCounter(waves.TotalFortCount()) {}
};
using IFortCounter = FortCounter;

}  // namespace Vorlan::Domain::InGame::Model
