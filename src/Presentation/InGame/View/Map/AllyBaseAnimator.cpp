/*
 * Starts the timeline of each base that the map returns, and does nothing until Construct has
 * supplied the map.
 */
#include "Presentation/InGame/View/Map/AllyBaseAnimator.h"

#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(AllyBaseAnimator);

void AllyBaseAnimator::PlayAnimation() {
  if (!map_) return;
  for (AllyBase* base : map_->GetAllyBases()) base->PlayTimeline();
}

}  // namespace Vorlan::Presentation::InGame::View
