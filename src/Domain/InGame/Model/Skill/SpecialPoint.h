#pragma once

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Skill/SkillOrders.h"

namespace Vorlan::Domain::InGame::Model {

/// The gauge that the whole team's special skills are paid from. It fills with battle time. One per battle.
class SpecialPoint : public Subscriber {
 public:
  static constexpr float MaxPoint = 10;
  static constexpr float PointsPerSecond = 0.1f;

  explicit SpecialPoint(IInGameTime& inGameTime);

  [[nodiscard]] const ReactiveProperty<float>& Point() const { return point_; }
  [[nodiscard]] bool IsMax() const { return point_.Value() >= MaxPoint; }
  /// The points that the skill being aimed would use.
  [[nodiscard]] const ReactiveProperty<int>& ConsumeCostForecast() const { return consumeCostForecast_; }

  /// Has no lower bound.
  void DecreasePoint(ISpecialSkillPointPaid paid) { point_.SetValue(point_.Value() - paid.Value()); }
  void SetConsumeCostForecast(int points) { consumeCostForecast_.SetValue(points); }
  void ResetConsumeCostForecast() { SetConsumeCostForecast(0); }

 protected:
  void Fill() { point_.SetValue(MaxPoint); }

 private:
  ReactiveProperty<float> point_{0};
  ReactiveProperty<int> consumeCostForecast_{0};
};
using ISpecialPoint = SpecialPoint;

/// The gauge of a tutorial battle, which starts full.
class TutorialSpecialPoint final : public SpecialPoint {
 public:
  explicit TutorialSpecialPoint(IInGameTime& inGameTime) : SpecialPoint(inGameTime) { Fill(); }
};

}  // namespace Vorlan::Domain::InGame::Model
