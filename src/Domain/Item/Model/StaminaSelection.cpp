/*
 * Keeps the counts picked for stamina recovery consistent with each other. Each row's counter
 * signals a change, which makes the selection recompute the maximum of all rows and then notify
 * its own listeners. Lowering a maximum can lower a count, which starts the same path again.
 */
#include "Domain/Item/Model/StaminaSelection.h"

#include <algorithm>
#include <utility>

#include "Domain/Sorting.h"

namespace Vorlan::Domain::Item::Model {
namespace {

/// How many uses the owned amount pays for and `room` more stamina allows.
int UsableCount(const UserSelectStaminaItem& row, int room) {
  const UserStaminaItem& item = row.UserStaminaItem;
  if (item.Stamina <= 0 || item.UseAmountPerCount <= 0) return 0;
  // `room` already leaves out what this row's present count restores, so that count is added back.
  // With 40 of 100 stamina and one use of 30 picked, the room is 30 and the limit 30 / 30 + 1 = 2,
  // if enough is owned.
  return std::min(room / item.Stamina + row.ItemCount->NowCount(), item.UserItem->Amount() / item.UseAmountPerCount);
}

}  // namespace

// `maxCount_` is declared before `nowCount_`, so it is set when the clamp reads it. A negative
// maximum becomes 0, since a clamp needs ordered bounds.
ItemCount::ItemCount(int count, int maxCount) : maxCount_(std::max(0, maxCount)), nowCount_(std::clamp(count, 0, maxCount_)) {}

void ItemCount::SetCount(int count, bool isForceNotice) {
  const int former = std::exchange(nowCount_, std::clamp(count, 0, maxCount_));
  if (count != former || isForceNotice) changed_.OnNext();
}

void ItemCount::SetMaxCount(int maxCount) {
  maxCount_ = std::max(0, maxCount);
  if (nowCount_ > maxCount_) SetCount(maxCount_);
}

UserSelectStaminaItems::UserSelectStaminaItems(std::vector<UserSelectStaminaItem> staminaItems, int nowStamina, int maxStamina)
    : items_(std::move(staminaItems)), nowStamina_(nowStamina), maxStamina_(maxStamina) {
  for (const auto& row : items_) row.ItemCount->OnChangeCount().Subscribe(lifetime_, [this] { Update(); });
  Update();
}

int UserSelectStaminaItems::TotalAddStamina() const {
  int total = 0;
  for (const auto& row : items_) total += row.TotalStamina();
  return total;
}

int UserSelectStaminaItems::TotalUseDiamond() const {
  const auto diamonds = std::ranges::find(items_, ItemType::Diamond,
                                          [](const auto& row) { return row.UserStaminaItem.UserItem->Item()->ItemType(); });
  return diamonds == items_.end() ? 0 : diamonds->UseAmount();
}

void UserSelectStaminaItems::Reset(bool isForceNotice) {
  for (const auto& row : items_) row.ItemCount->SetCount(0, isForceNotice);
}

void UserSelectStaminaItems::Max() {
  // The copied rows share their counters with `items_`, so they can be filtered and sorted without
  // disturbing the displayed order, while setting a count still changes the real selection. Each
  // change reruns `Update`, so the next row's maximum already reflects the room just used.
  auto rows = items_;
  std::erase_if(rows, [](const auto& row) { return row.IsExcludeMax; });
  SortBy(rows, OrderType::Descending, [](const auto& row) { return row.UserStaminaItem.Stamina; });
  for (const auto& row : rows) row.ItemCount->SetCount(row.ItemCount->MaxCount());
}

void UserSelectStaminaItems::Update() {
  // Lowering a count re-enters here and frees room, so the room is read anew for each row.
  for (const auto& row : items_) row.ItemCount->SetMaxCount(UsableCount(row, maxStamina_ - TotalNowStamina()));
  updated_.OnNext();
}

}  // namespace Vorlan::Domain::Item::Model
