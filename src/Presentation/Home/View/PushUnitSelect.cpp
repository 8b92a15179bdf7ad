/*
 * Runs a dialog that puts heroes into a fixed row of places, one for each select icon.
 * OnInitialize copies the parameters into `unitList_` and `places_`; then SelectPlace picks a
 * place, Choose fills, swaps or clears it and drops the selection, and Save sends the result.
 * Rebuild derives the list rows and the disabled state of the OK button from that shared state, so
 * it has to run after a change to either.
 */
#include "Presentation/Home/View/PushUnitSelect.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::Home::View {

using Domain::Unit::Model::ListUnit;
using Domain::Unit::Model::UnitPtr;

namespace {

// Null maps to 0, so two missing units would compare equal. Callers therefore test for null before
// they compare ids.
std::int64_t IdOf(const UnitPtr& unit) { return unit ? unit->Profile().UnitID : 0; }

}  // namespace

Stream<bool> UnitChangeButton::OnTapped() const {
  return button_->OnClick().Select([this]() -> bool { return isHome_; });
}

void ModalPushUnitSelect::OnInitialize(Domain::Menu::HomeMenu::Model::ModalPushUnitParameters& parameters) {
  isHome_ = parameters.IsHomeUnit;
  unitList_ = {nullptr};
  unitList_.insert(unitList_.end(), parameters.Units.begin(), parameters.Units.end());
  places_ = parameters.SelectedUnits;
  // Makes `places_` and `selectIcons_` share one index range. With three icons, two saved units
  // gain an empty third place, and a fourth unit would be cut off.
  places_.resize(selectIcons_.size());
  // Subscribed before SetUp, so that a cell created during that call is caught too. Each tap
  // subscription is tied to the cell's lifetime, not the dialog's.
  list_->OnCreated<Unit::View::PushUnitIcon>().Subscribe(lifetime_, [this](Unit::View::PushUnitIcon* cell) {
    cell->OnTap().Subscribe(cell->GetLifetime(), [this](const UnitPtr& unit) { Choose(unit); });
  });
  std::vector<ListUnit> rows;
  for (const UnitPtr& unit : unitList_) rows.push_back({unit, false, unit == nullptr});
  list_->SetUp(cell_.Get(), std::move(rows));
  for (std::size_t i = 0; i < selectIcons_.size(); ++i) {
    selectIcons_[i].SetSlotId(static_cast<int>(i));
    selectIcons_[i].OnTap().Subscribe(lifetime_, [this, i](const UnitPtr&) { SelectPlace(static_cast<int>(i)); });
    ShowPlace(static_cast<int>(i));
  }
  Rebuild();
  titleText_->SetText(isHome_ ? "ホームユニット選択" : "プロフィールユニット選択");
  toggleText_->SetText(isHome_ ? "プロフィールに反映" : "ホームに反映");
}

void ModalPushUnitSelect::OnStart() {
  ModalBase::OnStart();
  okButton_->OnClick().Subscribe(lifetime_, [this] { Save(); });
  cancelButton_->OnClick().Subscribe(lifetime_, [this] { Confirm(); });
}

void ModalPushUnitSelect::ShowPlace(int index) {
  auto& icon = selectIcons_[static_cast<std::size_t>(index)];
  const UnitPtr& unit = places_[static_cast<std::size_t>(index)];
  if (unit) {
    icon.Show(ListUnit{unit});
  } else {
    icon.ShowEmpty();
  }
  icon.SetSelect(isSelected_ && index == selectIndex_);
}

void ModalPushUnitSelect::SelectPlace(int index) {
  // Tapping the picked place again keeps it picked. After Deselect the index is -1, so any place
  // can be picked anew.
  if (index == selectIndex_) return;
  selectedIconModel_ = places_[static_cast<std::size_t>(index)];
  selectIndex_ = index;
  isSelected_ = true;
  for (std::size_t i = 0; i < selectIcons_.size(); ++i) selectIcons_[i].SetSelect(static_cast<int>(i) == index);
  Rebuild();
}

void ModalPushUnitSelect::Choose(const UnitPtr& unit) {
  if (selectIndex_ < 0) return;
  const auto selected = static_cast<std::size_t>(selectIndex_);
  if (unit) {
    // Matches by id, not by pointer. With places {A, B, none} and place 0 picked, choosing B first
    // writes A into place 1, then B into place 0, giving {B, A, none}. Doing this after the
    // assignment below would lose A.
    const auto standing = std::ranges::find(places_, IdOf(unit), IdOf);
    // A hero who stands elsewhere changes places with the selected place's hero.
    if (standing != places_.end()) *standing = places_[selected];
  }
  // A null unit, from the first row of the list, empties the place.
  places_[selected] = unit;
  for (std::size_t i = 0; i < places_.size(); ++i) ShowPlace(static_cast<int>(i));
  Deselect();
}

// The fields are cleared before Rebuild, which reads `selectedIconModel_` to mark a row.
void ModalPushUnitSelect::Deselect() {
  selectedIconModel_ = nullptr;
  isSelected_ = false;
  selectIndex_ = -1;
  Rebuild();
  for (auto& icon : selectIcons_) icon.SetSelect(false);
}

void ModalPushUnitSelect::Rebuild() {
  std::vector<ListUnit> rows;
  for (const UnitPtr& unit : unitList_) {
    rows.push_back({unit, unit && selectedIconModel_ && IdOf(unit) == IdOf(selectedIconModel_), unit == nullptr});
  }
  list_->UpdateScroll(std::move(rows));
  disabledOkButton_->SetActive(AllEmpty());
}

bool ModalPushUnitSelect::AllEmpty() const {
  return std::ranges::all_of(places_, [](const UnitPtr& unit) { return unit == nullptr; });
}

void ModalPushUnitSelect::Save() {
  // The dialog stays open in this case. One filled place is enough to save, and empty places are
  // sent as null so that the others keep their positions.
  if (AllEmpty()) return emptyUnit_.OnNext();
  ok_.OnNext({places_, isHome_, toggle_->IsOn()});
  Close();
}

VORLAN_COMPONENT(UnitChangeButton);
VORLAN_COMPONENT(ModalPushUnitSelect);

}  // namespace Vorlan::Presentation::Home::View
