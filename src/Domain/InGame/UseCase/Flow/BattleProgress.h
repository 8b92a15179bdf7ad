#pragma once

#include "Domain/InGame/Model/Flow/BattleTimer.h"
#include "Domain/InGame/Model/Flow/WaveCollection.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Counts the time limit down while the battle is played.
class BattleTimer final : public PlaySystem {
 public:
  BattleTimer(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, IBattleTimeUpdater& timer)
      : PlaySystem(time, mode), timer_(timer) {}

 private:
  void Tick() override { timer_.UpdateLimitTime(time_.DeltaTime()); }

  IBattleTimeUpdater& timer_;
};

/// Starts the first wave when the battle is first played, and the next one whenever a wave is achieved: at most one a tick.
class WaveController final : public PlaySystem {
 public:
  WaveController(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, IWaveCollection& waves)
      : PlaySystem(time, mode), waves_(waves) {
    mode.Mode().First(&IsPlay).Subscribe(lifetime_, [this] { waves_.CurrentWave().WaveStart(time_.Time()); });
  }

 private:
  void Tick() override {
    if (!waves_.IsLastWave() && waves_.CurrentWave().IsAchieved()) waves_.NextWave(time_.Time());
  }

  IWaveCollection& waves_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
