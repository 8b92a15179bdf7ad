/*
 * Pairs what the player's stores hold with item master data to make display-ready lists. Every
 * builder goes through TranslateUserItem, the one place where an item that master data lacks turns
 * into null, and each then drops that null. The level, other-item and skip-ticket lists start from
 * what is owned, while the stamina choices and emblems walk the master tables and look up the
 * owned part, so they also show what the player has none of.
 */
#include "Data/Translation/Item/UserItem.h"

#include <algorithm>
#include <limits>

#include "Data/Translation/Item/Item.h"
#include "Data/Translation/Rows.h"

namespace Vorlan::Data::Translation {
namespace {

using ItemModel::ItemType;

constexpr int DiamondItemId = 1;
constexpr int SkipTicketItemId = 1;
constexpr int StaminaPerDiamondUse = 200;
constexpr int DiamondsPerUse = 50;

}  // namespace

ItemModel::UserItemPtr UserItem::TranslateUserItem(ItemType type, std::int64_t itemId, int amount,
                                                   std::string_view expiredDate) const {
  auto item = from_.items.TranslateItem(type, itemId);
  return item ? std::make_shared<ItemModel::UserItem>(std::move(item), amount, DateTime::TryParse(expiredDate)) : nullptr;
}

template <class Store>
void UserItem::Append(List& list, ItemType type, const Store& store) const {
  for (const auto& row : store.GetList()) {
    std::string_view expiry;
    // A store whose rows have no ExpiresDate still compiles, because the test is settled at
    // compile time and drops the assignment.
    if constexpr (requires { row->ExpiresDate; }) expiry = row->ExpiresDate;
    if (auto item = TranslateUserItem(type, row->GetPrimaryKey(), row->Amount, expiry)) list.push_back(std::move(item));
  }
}

UserItem::List UserItem::TranslateUserLevelItems() const {
  List list;
  Append(list, ItemType::UnitLevelItem, from_.ownedLevelItems);
  Append(list, ItemType::UnitClassLevelItem, from_.ownedClassLevelItems);
  Append(list, ItemType::UnitSkillLevelItem, from_.ownedSkillLevelItems);
  return list;
}

UserItem::List UserItem::TranslateUserOtherItems() const {
  List list;
  Append(list, ItemType::GachaTicket, from_.ownedGachaTickets);
  Append(list, ItemType::StaminaRecoveryItem, from_.ownedStaminaItems);
  return list;
}

UserItem::List UserItem::TranslateUserSkipTickets() const {
  // Clamped while still 64 bits wide, since the cast to int would mangle a larger count:
  // 3,000,000,000 tickets show as 2,147,483,647.
  const auto amount = std::min<std::uint64_t>(from_.skipTickets.Amount.Value(), std::numeric_limits<int>::max());
  auto tickets = TranslateUserItem(ItemType::SkipTicket, SkipTicketItemId, static_cast<int>(amount));
  return tickets ? List{std::move(tickets)} : List();
}

std::vector<ItemModel::UserStaminaItem> UserItem::TranslateUserStaminaItems() const {
  // The two numbers are the stamina that one use gives and what it costs: 200 for 50 diamonds
  // here, the row's amount for 1 item below.
  std::vector<ItemModel::UserStaminaItem> list{
      {TranslateUserItem(ItemType::Diamond, DiamondItemId, from_.wallet.GetTotalDiamond()), StaminaPerDiamondUse,
       DiamondsPerUse}};
  for (const auto& row : from_.staminaItems.GetList()) {
    const std::int64_t id = row->StaminaRecoveryItemId;
    list.push_back({TranslateUserItem(ItemType::StaminaRecoveryItem, id, OwnedAmount(from_.ownedStaminaItems, id)),
                    row->StaminaRecoveryAmount, 1});
  }
  // Drops entries without an item, the diamond one included, and keeps the order of the rest.
  std::erase_if(list, [](const auto& entry) { return !entry.UserItem; });
  return list;
}

std::vector<ItemModel::UserEmblem> UserItem::TranslateUserEmblems() const {
  return TranslateEach(from_.emblems.GetList(), [this](const auto& row) -> std::optional<ItemModel::UserEmblem> {
    auto item = TranslateUserItem(ItemType::Emblem, row->EmblemId, 1);
    if (!item) return std::nullopt;
    // Null for an emblem not owned. Such an emblem is never new and gets a default creation date,
    // as does a held one whose date does not parse.
    const auto held = from_.ownedEmblems.GetData(row->EmblemId);
    return ItemModel::UserEmblem{.UserItem = std::move(item),
                                 .Emblem = {row->EmblemId, row->Text, row->Description, row->ImageName},
                                 .Possession = held != nullptr,
                                 .New = held && !from_.seenEmblems.IsEmblem(row->EmblemId),
                                 .CreatedAt = DateTime::TryParse(held ? held->CreatedAt : "").value_or(DateTime())};
  });
}

}  // namespace Vorlan::Data::Translation
