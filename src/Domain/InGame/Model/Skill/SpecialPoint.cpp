/*
 * Fills the gauge on each battle update and stops it at its maximum.
 */
#include "Domain/InGame/Model/Skill/SpecialPoint.h"

#include <algorithm>

#include "Domain/InGame/Model/Flow/InGameTime.h"

namespace Vorlan::Domain::InGame::Model {

SpecialPoint::SpecialPoint(IInGameTime& inGameTime) {
  inGameTime.OnUpdate().Subscribe(lifetime_, [this, &inGameTime] {
    // From empty to full takes 10 / 0.1 = 100 seconds.
    point_.SetValue(std::min(point_.Value() + PointsPerSecond * inGameTime.DeltaTime(), MaxPoint));
  });
}

}  // namespace Vorlan::Domain::InGame::Model
