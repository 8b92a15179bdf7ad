#pragma once

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Deck/CostPaid.h"
#include "Domain/InGame/Model/Fwd.h"

namespace Vorlan::Domain::InGame::Model {

/// The pool that pays for sorties and relocations.
class IPlayerCost {
 public:
  virtual ~IPlayerCost() = default;
  [[nodiscard]] virtual const ReactiveProperty<float>& Cost() const = 0;
  [[nodiscard]] virtual bool Enough(const ICostPaid& cost) const = 0;
  virtual void IncreaseCost(const IPlayerCostRecoverValue& recoverValue) = 0;
  /// Has no lower bound: ask `Enough` first.
  virtual void DecreaseCost(const ICostPaid& cost) = 0;
};

/// Starts at 10 and gains a point each battle second, up to `Max`. One per battle.
class PlayerCost : public IPlayerCost, public Subscriber {
 public:
  static constexpr int Max = 999;

  explicit PlayerCost(const IInGameTime& time) : PlayerCost(time, 10) {}

  [[nodiscard]] const ReactiveProperty<float>& Cost() const override { return cost_; }
  [[nodiscard]] bool Enough(const ICostPaid& cost) const override { return cost.Value() <= cost_.Value(); }
  void IncreaseCost(const IPlayerCostRecoverValue& recoverValue) override { Gain(recoverValue.Value()); }
  void DecreaseCost(const ICostPaid& cost) override { cost_.SetValue(cost_.Value() - cost.Value()); }

 protected:
  PlayerCost(const IInGameTime& time, float initialCost);

 private:
  void Gain(float amount);

  ReactiveProperty<float> cost_;
};

/// The pool of the introductory battle, which is full from the start.
class TutorialPlayerCost final : public PlayerCost {
 public:
  explicit TutorialPlayerCost(const IInGameTime& time) : PlayerCost(time, 1000) {}
};

}  // namespace Vorlan::Domain::InGame::Model
