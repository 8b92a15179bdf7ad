#pragma once

#include <string>

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"

namespace Vorlan::Domain::InGame::Model {

/// A price in player cost.
class ICostPaid {
 public:
  virtual ~ICostPaid() = default;
  [[nodiscard]] virtual float Value() const = 0;
  /// Whole, with group separators.
  [[nodiscard]] std::string DisplayValue() const;
};

/// The price of placing a deck unit: half as much again after one withdrawal, double after more.
class SortieCost final : public ICostPaid {
 public:
  explicit SortieCost(int origin) : origin_(origin) {}

  [[nodiscard]] float Value() const override;
  [[nodiscard]] int WithdrawalCount() const { return withdrawalCount_; }
  [[nodiscard]] SortieCost IncrementWithdrawalCount() const;
  /// The value without its fraction.
  [[nodiscard]] std::string ToString() const { return std::to_string(static_cast<int>(Value())); }

  bool operator==(const SortieCost& other) const {
    return origin_ == other.origin_ && withdrawalCount_ == other.withdrawalCount_;
  }

 private:
  int origin_;
  int withdrawalCount_ = 0;
};

/// The price of a move over `distance` world units. It follows the unit's additional cost until it is disposed.
class RelocateCost final : public ICostPaid {
 public:
  RelocateCost(float distance, const ReactiveProperty<int>& relocateCostAdditional);

  [[nodiscard]] float Value() const override { return value_; }
  void Dispose() { lifetime_.End(); }

 private:
  float value_ = 0;
  Lifetime lifetime_;
};

/// An amount given back to the player cost.
class IPlayerCostRecoverValue {
 public:
  virtual ~IPlayerCostRecoverValue() = default;
  [[nodiscard]] virtual float Value() const = 0;
};

/// Half of what the sortie cost, rounded up.
class PlayerCostRecoverOnWithdrawal final : public IPlayerCostRecoverValue {
 public:
  explicit PlayerCostRecoverOnWithdrawal(const ICostPaid& spawnCost);

  [[nodiscard]] float Value() const override { return value_; }
  bool operator==(const PlayerCostRecoverOnWithdrawal& other) const { return value_ == other.value_; }

 private:
  float value_;
};

}  // namespace Vorlan::Domain::InGame::Model
