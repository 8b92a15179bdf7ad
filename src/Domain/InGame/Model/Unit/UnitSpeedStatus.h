#pragma once

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Domain::InGame::Model {

class ISpeedSkillStatus;

/// A unit's walking speed under skills, in world units a battle second.
class UnitSpeedStatus {
 public:
  UnitSpeedStatus(Model::Speed speed, const ISpeedSkillStatus& skillStatus);

  [[nodiscard]] Model::Speed Speed() const { return speed_; }
  [[nodiscard]] const ReactiveProperty<Model::Speed>& AffectedSpeed() const { return affectedSpeed_; }
  void Dispose() { lifetime_.End(); }

 private:
  Model::Speed speed_;
  ReactiveProperty<Model::Speed> affectedSpeed_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
