#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Data/DataStore/Master/ItemTables.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Item/Model/StaminaSelection.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Data::Translation {

class Item;

/// Builds the lists of what the player owns. An item that master data lacks is logged and left out.
class UserItem {
 public:
  using List = std::vector<ItemModel::UserItemPtr>;

  struct Sources {
    const Master::StaminaRecoveryItems& staminaItems;
    const Master::Emblems& emblems;
    const Owned::UnitLevelItems& ownedLevelItems;
    const Owned::UnitClassLevelItems& ownedClassLevelItems;
    const Owned::UnitSkillLevelItems& ownedSkillLevelItems;
    const Owned::GachaTickets& ownedGachaTickets;
    const Owned::StaminaRecoveryItems& ownedStaminaItems;
    const Owned::Emblems& ownedEmblems;
    const Domain::User::Model::IUserEmblems& seenEmblems;
    const Domain::User::Model::Wallet& wallet;
    const Domain::User::Model::QuestSkipTicket& skipTickets;
    const Item& items;
  };

  explicit UserItem(const Sources& sources) : from_(sources) {}

  /// Null when master data lacks the item. A date that does not parse is no expiry.
  [[nodiscard]] ItemModel::UserItemPtr TranslateUserItem(ItemModel::ItemType type, std::int64_t itemId, int amount,
                                                         std::string_view expiredDate = {}) const;

  /// The materials of levels, class levels and skill levels.
  [[nodiscard]] List TranslateUserLevelItems() const;
  /// Gacha tickets and stamina items.
  [[nodiscard]] List TranslateUserOtherItems() const;
  [[nodiscard]] List TranslateUserSkipTickets() const;
  /// Diamonds, and then every stamina item, owned or not.
  [[nodiscard]] std::vector<ItemModel::UserStaminaItem> TranslateUserStaminaItems() const;
  /// Every emblem, owned or not.
  [[nodiscard]] std::vector<ItemModel::UserEmblem> TranslateUserEmblems() const;

 private:
  template <class Store>
  void Append(List& list, ItemModel::ItemType type, const Store& store) const;

  Sources from_;
};

}  // namespace Vorlan::Data::Translation
