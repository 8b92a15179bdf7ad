#pragma once

#include <optional>
#include <string_view>

#include "Data/Api/PostParameter.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Menu/HomeMenu/Model/Profile.h"

namespace Vorlan::Data::Translation {

namespace HomeModel = Domain::Menu::HomeMenu::Model;

class Unit;

/// The player's card, from the server and back to it.
class Profile {
 public:
  Profile(const Master::Emblems& emblems, const Unit& units) : emblems_(emblems), units_(units) {}

  [[nodiscard]] HomeModel::Profile TranslateProfile(const Api::Response::ProfileInfo& info) const;
  /// Sends the chosen statistics in the order that they stand in; the repository sorts them first.
  [[nodiscard]] static Api::PostParameter::ProfileUpdate ToUpdate(const HomeModel::Profile& profile);

 private:
  [[nodiscard]] UnitModel::UnitList TranslatePlaces(std::string_view places) const;
  [[nodiscard]] std::optional<ItemModel::Emblem> TranslateEmblem(int emblemId) const;

  const Master::Emblems& emblems_;
  const Unit& units_;
};

}  // namespace Vorlan::Data::Translation
