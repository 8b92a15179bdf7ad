/*
 * Keeps a unit's affected speed at its base speed times the skills' speed rate: base 2 at rate 1.5
 * gives 3.
 */
#include "Domain/InGame/Model/Unit/UnitSpeedStatus.h"

#include "Domain/InGame/Model/Status/ISkillStatus.h"

namespace Vorlan::Domain::InGame::Model {

UnitSpeedStatus::UnitSpeedStatus(Model::Speed speed, const ISpeedSkillStatus& skillStatus) : speed_(speed) {
  skillStatus.SpeedRate().Subscribe(
      lifetime_, [this](PartRate rate) { affectedSpeed_.SetValue(Model::Speed(speed_.Value() * rate.Normalized())); });
}

}  // namespace Vorlan::Domain::InGame::Model
