#pragma once

#include <cstdint>

#include "Core/DateTime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/Master/Model/QuestType.h"

namespace Vorlan::Domain::User::Model {

/// The daily experience boost that the player switches on by watching an advert. The server does the counting.
class ExpBoost final : public IDisposable {
 public:
  static constexpr int BoostDayCountMax = 5;
  static constexpr int BoostCountMax = 5;
  /// A boosted result gives this many times the unit experience on top.
  static constexpr int BoostRate = 9;

  /// Activations used today.
  ReactiveProperty<int> DayBoostOnCount;
  /// Boosted results left.
  ReactiveProperty<int> BoostCount;
  /// The game day that the counts belong to.
  ReactiveProperty<DateTime> BoostGameDate;

  [[nodiscard]] bool IsBoostOn() const { return GetBoostCount() > 0; }
  [[nodiscard]] bool IsBoostAvailable() const { return GetBoostAvailableCount() > 0; }
  [[nodiscard]] int GetBoostCount() const { return BoostCount.Value(); }
  [[nodiscard]] static int GetMaxBoostCount() { return BoostCountMax; }
  [[nodiscard]] int GetBoostAvailableCount() const { return BoostDayCountMax - DayBoostOnCount.Value(); }

  void ExpBoostUpdate(int dayBoostOnCount, int boostCount, DateTime boostGameDate) {
    DayBoostOnCount.SetValue(dayBoostOnCount);
    BoostCount.SetValue(boostCount);
    BoostGameDate.SetValue(boostGameDate);
  }

  void Dispose() override { DisposeAll(DayBoostOnCount, BoostCount, BoostGameDate); }
};

/// The quest that the server plays while the player is away.
class AutoQuestBattle final : public IDisposable {
 public:
  ReactiveProperty<Master::Model::QuestType> QuestType;
  ReactiveProperty<int> ChapterId;
  ReactiveProperty<int> QuestId;
  ReactiveProperty<int> TeamId;
  /// Above 0 while it runs.
  ReactiveProperty<int> IsAuto;
  ReactiveProperty<int> Lap;
  /// Seconds for each lap.
  ReactiveProperty<int> LapTime;
  ReactiveProperty<DateTime> BattleStartDate;
  ReactiveProperty<DateTime> BattleEndDate;

  /// The time left; negative once the end has passed.
  [[nodiscard]] TimeSpan GetTime(DateTime now) const { return BattleEndDate.Value() - now; }

  void Dispose() override {
    DisposeAll(QuestType, ChapterId, QuestId, TeamId, IsAuto, Lap, LapTime, BattleStartDate, BattleEndDate);
  }
};

/// The tickets that clear a quest without playing it.
class QuestSkipTicket final : public IDisposable {
 public:
  ReactiveProperty<std::uint64_t> Amount;

  void Dispose() override { Amount.Dispose(); }
};

}  // namespace Vorlan::Domain::User::Model
