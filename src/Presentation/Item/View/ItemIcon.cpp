/*
 * Shows items as pictures, alone or with a cost type or an owned count. ItemIcon does the loading
 * and keeps the item for the long press; CostIcon and UserItemIcon pass their items on to it.
 * UseCrystalInfo stands apart and just writes four amounts.
 */
#include "Presentation/Item/View/ItemIcon.h"

#include "App/Extensions/NumericalExtensions.h"
#include "Presentation/Common/View/LongPress.h"

namespace Vorlan::Presentation::Item::View {

using Domain::Item::Model::CostType;

VORLAN_COMPONENT(ItemIcon);
VORLAN_COMPONENT(CostIcon);
VORLAN_COMPONENT(UserItemIcon);
VORLAN_COMPONENT(UseCrystalInfo);

void ItemIcon::OnAwake() {
  Common::View::OpenOnLongPress(*this, [this] {
    // The item is kept while SetActive hides the picture, so visibility is checked as well: a hold
    // on a hidden picture opens nothing and reports false.
    const ItemPtr item = itemIcon_->IsVisible() ? item_ : nullptr;
    if (item) item->Open();
    return item != nullptr;
  });
}

void ItemIcon::SetIcon(ItemPtr item, ContentImage::OnLoaded onComplete, std::function<void()> onSettled) {
  item_ = std::move(item);
  if (!item_) {
    itemIcon_->SetVisible(false);
    // Nothing is loaded for null, so onSettled has to be called here or a caller waiting for it
    // would never go on. onComplete isn't called.
    if (onSettled) onSettled();
    return;
  }
  itemIcon_->Load({item_->AtlasName(), item_->SpriteName()}, std::move(onComplete), std::move(onSettled));
}

void ItemIcon::SetActive(bool isActive) {
  itemIcon_->SetVisible(isActive);
  for (Engine::Graphic& part : frame_) part.SetEnabled(isActive);
}

void CostIcon::SetIcon(CostType costType, ItemPtr item) {
  icon_->SetEnabled(costType == CostType::Advert);
  // A free or advert cost has no item to show, so the item passed in is ignored.
  if (costType == CostType::Free || costType == CostType::Advert) return itemIcon_->SetActive(false);
  itemIcon_->SetIcon(std::move(item));
}

void UserItemIcon::SetItem(ItemPtr item, std::int64_t count) {
  itemIcon_->SetIcon(std::move(item));
  countText_->SetText(App::Extensions::ToStringComma(count));
}

void UseCrystalInfo::Initialize(int beforePaid, int beforeFree, int afterPaid, int afterFree) {
  beforePaid_->SetText(ToText(beforePaid));
  beforeFree_->SetText(ToText(beforeFree));
  afterPaid_->SetText(ToText(afterPaid));
  afterFree_->SetText(ToText(afterFree));
}

}  // namespace Vorlan::Presentation::Item::View
