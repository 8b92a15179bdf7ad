#include "Presentation/Menu/UnitReinforceMenu/View/UnitSelect.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(UnitReinforceListCell);
VORLAN_COMPONENT(UnitSelect);

void UnitReinforceListCell::Awake() {
  Object().Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this] {
    if (unit_) selected_.OnNext(unit_);
  });
}

void UnitReinforceListCell::Show(const UnitPtr& unit) {
  unit_ = unit;
  Object().SetName(fmt::format("UnitListCell{}", unit->Profile().UnitID));
  icon_->SetUnit(unit);
  level_->SetText(fmt::format("Lv.{}", unit->TotalStatus().Level()));
  name_->SetText(unit->Profile().Name);
  newIcon_->SetActive(unit->Profile().IsNew);
}

void UnitSelect::Awake() {
  unitList_->OnCreated<UnitReinforceListCell>().Subscribe(lifetime_, [this](UnitReinforceListCell* cell) {
    cell->OnSelect().Subscribe(cell->GetLifetime(), [this](const UnitPtr& unit) { selected_.OnNext(unit); });
  });
}

void UnitSelect::SetUnits(const UnitList& units) {
  emptyText_->SetActive(units.empty());
  unitList_->SetUp(cell_.Get(), units);
}

void UnitSelect::SetShown(bool isShown) {
  for (Engine::SceneObject& shown : activeObjects_) shown.SetActive(isShown);
  if (inactiveObjects_) inactiveObjects_->SetActive(!isShown);
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
