#pragma once

#include <memory>

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Route/DirectionLine.h"

namespace Vorlan::Domain::InGame::Model {

class IChargerMoveStatus;

/// How far from its placement point a charger looks for a target and runs.
using SearchRange = Stat<struct SearchRangeTag, Pixel>;

/// The one kind of ally that leaves its point: it runs along the ground routes to an enemy, fights it and runs back.
class IAllyCharger : public IAllyStriker {
 public:
  [[nodiscard]] virtual Model::SearchRange SearchRange() const = 0;
  /// The enemy or fort that it charges; null when it has none or that has left the field.
  [[nodiscard]] virtual IEnemyDamageable* Target() const = 0;
  /// Shared, because a status is often replaced inside its own `Update`.
  [[nodiscard]] virtual std::shared_ptr<IChargerMoveStatus> MoveStatus() const = 0;
  [[nodiscard]] virtual Stream<> OnChangeMoveStatus() const = 0;
  [[nodiscard]] virtual const DirectionLine& CurrentDirectionLine() const = 0;

  virtual void SetTarget(IEnemyDamageable* target) = 0;
  virtual void ChangeMoveStatus(std::shared_ptr<IChargerMoveStatus> moveStatus) = 0;
  virtual void UpdateCurrentDirectionLine(const DirectionLine& line) = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
