/*
 * Builds the keys and entries under which seen things are stored, and opens shop lineups one at a
 * time on demand.
 */
#include "Domain/User/Model/UserCollections.h"

#include "Core/Log.h"

namespace Vorlan::Domain::User::Model {

std::string UserUnits::EntryOf(std::int64_t unitId) { return fmt::format("UserUnits_{}", unitId); }

std::string UserQuests::EntryOf(QuestType type, int questId, int chapterId) {
  // Devices hold these strings, so a changed format or order would make seen quests look new.
  return fmt::format("UserQuests_{}_{}_{}", ToNumber(type), questId, chapterId);
}

UserShops::UserShops(Engine::Preferences& store)
    : store_(store),
      gachaPoint_(store, "USER_EXCHANGE_GACHAPOINT"),
      unitCoin_(store, "USER_EXCHANGE_UNITCOIN"),
      newestShop_(store, "USER_SHOP_NEW"),
      newestGachaPoint_(store, "USER_EXCHANGE_GACHAPOINT_NEW"),
      newestUnitCoin_(store, "USER_EXCHANGE_UNITCOIN_NEW") {}

std::optional<std::vector<int>> UserShops::RegisteredUserShopLineups() const {
  if (!lastLineup_) return std::nullopt;
  return lastLineup_->Entries();
}

SeenList<int>& UserShops::ItemsOf(int lineupId) const {
  // Replaces the held list and reads the store again, so don't keep an earlier reference; even a
  // const lookup changes which lineup `RegisteredUserShopLineups` reports.
  return lastLineup_.emplace(store_, fmt::format("USER_SHOP_{}", lineupId));
}

}  // namespace Vorlan::Domain::User::Model
