#include "Presentation/InGame/View/Aim/AttackRanges.h"

#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(DraggableUnitAttackRange);

void DraggableUnitAttackRange::Awake() { attackRange_->SetSortingOrder(Service::InGameLayer::DraggableUnit); }

void DraggableUnitAttackRange::Show(Vector3 position, float scale) {
  Object().SetPosition(position);
  Object().SetLocalScale(scale);
  Object().SetActive(true);
}

}  // namespace Vorlan::Presentation::InGame::View
