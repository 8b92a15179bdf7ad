/*
 * Draws the wished unit's plate and runs two modals: a list where at most one unit is chosen, and
 * a question with a check box. A tap in the list goes through Choose, which keeps selectUnitId_,
 * the button text and the single cursor in step. The id leaves the modal only when OK is clicked.
 */
#include "Presentation/Menu/GachaMenu/View/GachaWishList.h"

namespace Vorlan::Presentation::Menu::GachaMenu::View {

VORLAN_COMPONENT(WishList);
VORLAN_COMPONENT(WishListScrollItem);
VORLAN_COMPONENT(ModalWishList);
VORLAN_COMPONENT(ModalNoSetWishListConfirm);

void WishList::SetWishUnit(const Model::WishUnit& wishUnit) {
  Object().SetActive(wishUnit.IsWish);
  restCount_->SetText(std::to_string(wishUnit.SetCount));
  maxCount_->SetText(std::to_string(wishUnit.SetMaxCount));
  unitIcon_->Object().SetActive(wishUnit.Unit != nullptr);
  unitIcon_->SetUnit(wishUnit.Unit);
}

void WishListScrollItem::Show(const Domain::Unit::Model::UnitPtr& unit) {
  unit_ = unit;
  unitIcon_->SetUnit(unit);
}

void ModalWishList::OnInitialize(Model::ModalWishListParameters& parameters) {
  initialUnitId_ = selectUnitId_ = parameters.WishList.SelectUnitId;
  selectCursor_->SetActive(false);
  buttonText_->SetText(OKButtonText);
  content_->DestroyChildren();
  items_.clear();
  for (const auto& unit : parameters.WishList.Units) {
    if (!unit) continue;
    auto& item = item_->Instantiate<WishListScrollItem>(*content_);
    item.Object().SetName(fmt::format("WishListItem{}", unit->Profile().UnitID));
    item.Show(unit);
    const Engine::Handle<WishListScrollItem> handle(item);
    // The handle is resolved again at the tap, so a row that is gone by then is ignored.
    item.OnClick().Subscribe(lifetime_, [this, handle] {
      if (auto* tapped = handle.Get()) Choose(*tapped);
    });
    if (unit->Profile().UnitID == selectUnitId_) SetCursor(&item);
    items_.push_back(handle);
  }
}

void ModalWishList::Choose(WishListScrollItem& item) {
  const std::int64_t unitId = item.Unit() ? item.Unit()->Profile().UnitID : 0;
  // Opened with 5 wished, tapping 5 gives id 0 and the clear text; tapping 7 next gives 7 and the
  // OK text. Opened with 0, tapping 7 twice ends at 0 with the OK text, as there is no wish to
  // clear.
  if (unitId == selectUnitId_) {
    selectUnitId_ = 0;
    if (initialUnitId_ > 0) buttonText_->SetText(ClearButtonText);
    return SetCursor(nullptr);
  }
  selectUnitId_ = unitId;
  buttonText_->SetText(OKButtonText);
  SetCursor(&item);
}

void ModalWishList::SetCursor(WishListScrollItem* item) {
  if (!item) return selectCursor_->SetActive(false);
  selectCursor_->SetParent(&item->Object());
  selectCursor_->SetLocalPosition({});
  selectCursor_->SetActive(true);
}

void ModalNoSetWishListConfirm::OnStart() {
  ModalView::OnStart();
  selectButton_->OnClick().Subscribe(lifetime_, [this] { selected_.OnNext(isOn_); });
  rollButton_->OnClick().Subscribe(lifetime_, [this] { rolled_.OnNext(isOn_); });
  // Kept in a member because the streams send the box's last state, false until it changes.
  checkBox_->OnChange().Subscribe(lifetime_, [this](bool isOn) { isOn_ = isOn; });
  OnClosed().Subscribe(lifetime_, [this] { closed_.OnNext(isOn_); });
}

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
