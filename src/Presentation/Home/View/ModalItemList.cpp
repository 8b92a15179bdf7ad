/*
 * Runs the item list modal and the expiring-items notice. A tapped cell tells its item, the item's
 * click stream reaches the list, and the list then updates the detail pane and the selection frame
 * together. The sub-skill tab can be filled ahead of time by delayed steps that share one
 * lifetime, so switching tabs or asking again cancels whatever is still pending.
 */
#include "Presentation/Home/View/ModalItemList.h"

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(ItemListScrollItem);
VORLAN_COMPONENT(ItemDetail);
VORLAN_COMPONENT(ItemList);
VORLAN_COMPONENT_AS(SubSkillList, "ItemListSubSkillList");
VORLAN_COMPONENT(ModalItemList);
VORLAN_COMPONENT(ExpiredItemScrollItem);
VORLAN_COMPONENT(ModalExpiredItem);

void ItemListScrollItem::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] {
    if (item_) item_->OnClickItem();
  });
}

void ItemListScrollItem::Show(const ListUserItem& row) {
  item_ = row.UserItemData;
  itemIcon_->SetIcon(item_ ? item_->Item() : nullptr);
  amountText_->SetText(item_ ? Format("×{0}", item_->Amount()) : "");
  // A cell without an item is drawn blank: no icon, no amount, no expiry mark.
  expiredMark_->SetActive(item_ && item_->HasExpired());
  selectFrame_->SetActive(row.IsSelect);
}

void ItemDetail::SetItem(const UserItemPtr& userItem) {
  Object().SetActive(true);
  itemIcon_->Object().SetActive(userItem != nullptr);
  if (userItem) itemIcon_->SetIcon(userItem->Item());
  nameText_->SetText(userItem ? userItem->Item()->Name() : "");
  descriptionText_->SetText(userItem ? userItem->Item()->Description() : "");
  // The new texts can change the content's size, so the layout is rebuilt after they are set.
  Engine::Layout::Rebuild(*content_);
}

void ItemList::SetItems(std::vector<ListUserItem> rows) {
  itemDetail_->SetItem(nullptr);
  rows_ = std::move(rows);
  // Renewing drops the subscriptions to the previous rows' items; without it, an item present in
  // both fills would be handled twice per click.
  auto& lifetime = rowsLifetime_.Renew();
  for (const auto& row : rows_) {
    row.UserItemData->OnClick().Subscribe(lifetime, [this](const UserItemPtr& item) {
      itemDetail_->SetItem(item);
      UpdateList(item);
    });
  }
  scrollView_->SetUp(cell_.Get(), rows_);
  if (emptyText_) emptyText_->SetActive(rows_.empty());
  // Selects the first row by the same path as a tap, so it has to come after the subscriptions and
  // the list's set-up.
  if (!rows_.empty()) rows_.front().UserItemData->OnClickItem();
}

void ItemList::UpdateList(const UserItemPtr& item) {
  // Compares pointers, not contents: exactly the rows sharing the clicked item's object are
  // marked, and all others are cleared.
  for (auto& row : rows_) row.IsSelect = row.UserItemData == item;
  scrollView_->UpdateScroll(rows_);
}

void ItemList::Hide() {
  itemDetail_->SetItem(nullptr);
  Object().SetActive(false);
}

void ModalItemList::Show(int index) {
  // A tab change cancels a pending early fill, so it cannot run after the player has switched.
  readying_.Clear();
  if (index == 1) {
    itemList_->Hide();
    subSkillList_->Show();
  } else {
    itemList_->Show();
    subSkillList_->Hide();
  }
}

// The sub-skill tab's rows bring the marks of their ranks and their emblems, which the frame of a tap on the tab would begin and
// then wait for.
void ModalItemList::ReadySubSkills(std::vector<Domain::Gadget::Model::SortedGadgetSubSkill> sorted) {
  readying_.Clear();
  Loop().After(ReadySubSkillsAfterFrames).Subscribe(readying_, [this, sorted = std::move(sorted)] {
    // A tab that is already showing is left alone.
    if (subSkillList_->Object().ActiveSelf()) return;
    subSkillList_->SetSubSkills(sorted);
    Engine::SceneObject& tab = subSkillList_->Object();
    Engine::Layout::Rebuild(tab);
    // Uses the same lifetime as the fill, so clearing it also stops this second step.
    Loop().After(1).Subscribe(readying_, [&tab] {
      if (!tab.ActiveSelf()) Engine::PrefetchSubtree(tab);
    });
  });
}

void ModalItemList::SetUserItems(const std::vector<UserItemPtr>& items) {
  std::vector<ListUserItem> rows;
  rows.reserve(items.size());
  // Rows start unselected; `SetItems` then picks the first.
  for (const auto& item : items) rows.push_back({.UserItemData = item});
  itemList_->SetItems(std::move(rows));
}

void ModalExpiredItem::Show(const std::vector<std::string>& itemNames) { scrollView_->SetUp(cell_.Get(), itemNames); }

}  // namespace Vorlan::Presentation::Home::View
