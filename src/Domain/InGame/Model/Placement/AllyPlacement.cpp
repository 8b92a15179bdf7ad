/*
 * Ties an ally to its placement point and switches that point when its relocator reports a
 * finished move.
 */
#include "Domain/InGame/Model/Placement/AllyPlacement.h"

#include <utility>

#include "Domain/InGame/Model/Ally/AllyUnit.h"

namespace Vorlan::Domain::InGame::Model {

AllyPlacement::AllyPlacement(const ISkillEffectable& owner, const IInGameTime& time, const CompleteRelocationNotifier& notifier,
                             RelocationTimes times, const IAllyPlace& place)
    : place_(&place), position_(place.Position()), relocator_(owner, time, notifier, times) {
  relocator_.OnRelocatingComplete().Subscribe(lifetime_, [this](const RelocationPlacePtr& target) {
    // The point changes before the position does, so whoever reacts to the new position already
    // reads the new point, and the result goes out last.
    const auto* from = std::exchange(place_, &target->Place());
    Move(place_->Position());
    onRelocatingComplete_.OnNext({from, place_});
  });
}

void AllyPlacement::Dispose() {
  relocator_.Dispose();
  lifetime_.End();
}

bool UnitAttributeCondition::IsMeet() const {
  const auto attribute = unit_->UnitAttribute();
  if (attribute == UnitAttribute::None || attribute != unit_->Placement().PlaceAttribute()) return false;
  // A sortie has no relocation, so matching the point's attribute is enough for it.
  return !relocation_ || relocation_->From->UnitAttribute() != relocation_->To->UnitAttribute();
}

}  // namespace Vorlan::Domain::InGame::Model
