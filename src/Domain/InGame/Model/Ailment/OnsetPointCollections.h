#pragma once

#include <map>

#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Effect/EffectCodes.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/PartRate.h"

namespace Vorlan::Domain::InGame::Model {

/// Points towards one ailment, which sets in when they reach `Limit`. Immutable.
class DisorderOnsetPoint {
 public:
  static constexpr int Limit = 10000;

  constexpr explicit DisorderOnsetPoint(int value = 0) : value_(value) {}

  [[nodiscard]] int Value() const { return value_; }
  [[nodiscard]] PartRate Rate() const { return PartRate::CreateNormalize(static_cast<float>(value_) / Limit); }
  [[nodiscard]] bool IsOnset() const { return value_ >= Limit; }

  [[nodiscard]] DisorderOnsetPoint Add(DisorderOnsetPoint other) const;
  /// What is left after the resisted share, which is rounded down.
  [[nodiscard]] DisorderOnsetPoint Resistance(PartRate resistanceRate) const;

  bool operator==(const DisorderOnsetPoint&) const = default;

 private:
  int value_;
};

/// The points of one kind of ailment for every unit. A unit without a record has 0.
class OnsetPointCollection {
 public:
  [[nodiscard]] DisorderOnsetPoint Get(IUniqueUnitIndex unit) const;
  [[nodiscard]] bool IsOnset(IUniqueUnitIndex unit) const { return Get(unit).IsOnset(); }

  /// Returns the new sum.
  DisorderOnsetPoint Add(IUniqueUnitIndex unit, DisorderOnsetPoint points) { return values_[unit] = Get(unit).Add(points); }
  void Reset(IUniqueUnitIndex unit) { values_.erase(unit); }

 private:
  std::map<IUniqueUnitIndex, DisorderOnsetPoint> values_;
};

/// An ailment sets in on a unit.
struct OnsetResult {
  Model::DisorderType DisorderType = Model::DisorderType::None;
  IUniqueUnitIndex UnitIndex;

  bool operator==(const OnsetResult&) const = default;
};

/// Gathers every unit's points towards every ailment and announces each onset. The battle systems add the ailment, and reset the
/// points when it ends or its bearer leaves. One per battle.
class OnsetPointCollections {
 public:
  OnsetPointCollections(ISpawnedUnitList& spawnedUnitList, ISpawnedHistoryUnitList& history);

  [[nodiscard]] Stream<OnsetResult> OnOnset() const { return onOnset_; }
  [[nodiscard]] int GetDisorderOnsetPoint(IUniqueUnitIndex unit, DisorderType type) const {
    return values_.at(type).Get(unit).Value();
  }

  /// Adds what the unit's resistance leaves of `points`, unless it is immune or already at the limit.
  void Add(DisorderType type, IUniqueUnitIndex unit, DisorderOnsetPoint points);
  void Reset(IUniqueUnitIndex unit);
  void Reset(DisorderType type, IUniqueUnitIndex unit) { values_.at(type).Reset(unit); }

 private:
  const ISpawnedUnitList& spawnedUnitList_;
  const ISpawnedHistoryUnitList& history_;
  std::map<DisorderType, OnsetPointCollection> values_;
  Subject<OnsetResult> onOnset_;
};

}  // namespace Vorlan::Domain::InGame::Model
