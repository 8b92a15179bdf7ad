#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Data/Api/Response/GachaResponses.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Menu/GachaMenu/Model/GachaResult.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Data::Translation {

namespace GachaModel = Domain::Menu::GachaMenu::Model;

class Item;
class ShowUnit;
class Unit;

/// Lineups, wish lists and the results of rolls.
class Gacha {
 public:
  struct Sources {
    const Master::GachaPoints& points;
    const Master::UnitRaritySettings& raritySettings;
    const Master::UnitGachaTexts& lines;
    const Master::UnitIntroductionMovies& movies;
    const Owned::GachaTickets& tickets;
    const Domain::User::Model::Wallet& wallet;
    const Domain::User::Model::IUserGachas& seen;
    const Unit& units;
    const ShowUnit& showUnit;
    const Item& items;
  };

  explicit Gacha(const Sources& sources) : from_(sources) {}

  [[nodiscard]] GachaModel::GachaInfo TranslateGachaInfo(const Api::Response::GachaLineup& lineup) const;
  [[nodiscard]] GachaModel::UserGachaCost TranslateUserGachaCost(const GachaModel::GachaCost& cost) const;
  /// A hero as wish lists show it; none for the id 0.
  [[nodiscard]] UnitModel::UnitPtr TranslateUnit(std::int64_t unitId) const;
  [[nodiscard]] GachaModel::WishList TranslateWishList(int lineupId, const Api::Response::GachaWishListData& data) const;
  /// An entry that the master data does not know is left out.
  [[nodiscard]] GachaModel::GachaResult TranslateGachaResult(const Api::Response::GachaRollData& data, int gachaSettingId,
                                                             std::int64_t wishUnitId) const;

 private:
  [[nodiscard]] GachaModel::GachaFeature TranslateFeature(const Api::Response::GachaFeature& record) const;
  [[nodiscard]] GachaModel::GachaCost TranslateGachaCost(const Api::Response::GachaSetting& setting) const;
  [[nodiscard]] std::optional<GachaModel::GachaItem> TranslateGachaItem(const Api::Response::GachaRollResult& drawn) const;
  /// None for a hero that the master data does not show, whose draws are left out too.
  [[nodiscard]] std::optional<GachaModel::UnitRarityItemAmount> TranslateUnitRarityItemAmount(
      const Api::Response::UnitRarityItemAmount& record, std::span<const Api::Response::GachaRollResult> drawn) const;
  /// The awakening level that so many stones reach, and the progress towards the next.
  [[nodiscard]] std::pair<int, float> Awakening(int stones) const;

  Sources from_;
};

}  // namespace Vorlan::Data::Translation
