/*
 * Passes units from the presenter to the list and relays each pick through `selected_`, which
 * `OnSelect` exposes.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/UnitSelect.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(UnitSelect);

void UnitSelect::Awake() {
  unitList_->OnSelect().Subscribe(lifetime_, [this](const UnitPtr& unit) { selected_.OnNext(unit); });
}

void UnitSelect::SetUnits(const UnitList& units) { unitList_->ShowUnits(units); }

// Objects in `activeObjects_` follow `isShown`; the optional `inactiveObjects_` gets the opposite.
void UnitSelect::SetShown(bool isShown) {
  for (Engine::SceneObject& shown : activeObjects_) shown.SetActive(isShown);
  if (inactiveObjects_) inactiveObjects_->SetActive(!isShown);
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
