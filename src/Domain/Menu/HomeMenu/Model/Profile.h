#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "App/Modal/ParametersOf.h"
#include "Domain/Item/Model/UserItem.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Profile::Model {

/// A statistic that the profile card can show.
struct PlayInfo {
  int ID = 0;
  std::string Name;
  std::int64_t Value = 0;
  bool IsSelect = false;
};

}  // namespace Vorlan::Domain::Profile::Model

namespace Vorlan::Domain::PushUnit::Model {

/// The heroes chosen for the home screen or the card, or with `IsCopy` for both.
struct PushUnit {
  Unit::Model::UnitList PushUnits;
  bool IsHome = false;
  bool IsCopy = false;
};

}  // namespace Vorlan::Domain::PushUnit::Model

namespace Vorlan::Domain::Menu::HomeMenu::Model {

/// The player's card. Every edit sends all of it.
struct Profile {
  static constexpr std::size_t PlaceCount = 3;

  std::string UserName;
  /// None when the player does not own it.
  Unit::Model::UnitPtr FavoriteUnit;
  /// None stands for an empty place.
  Unit::Model::UnitList ProfileUnitsPlace;
  Unit::Model::UnitList HomeUnitsPlace;
  std::optional<Item::Model::Emblem> EmblemData1;
  std::optional<Item::Model::Emblem> EmblemData2;
  /// The ids of the statistics on the card.
  std::vector<int> PlayInfoTypes;
  std::vector<Domain::Profile::Model::PlayInfo> PlayInfos;

  [[nodiscard]] const Domain::Profile::Model::PlayInfo* GetPlayInfo(int id) const {
    const auto found = std::ranges::find(PlayInfos, id, &Domain::Profile::Model::PlayInfo::ID);
    return found == PlayInfos.end() ? nullptr : &*found;
  }
};

struct AboutProfile {
  Model::Profile Profile;
};
using ModalProfileParameters = App::Modal::ParametersOf<"ModalProfileTop", AboutProfile>;
using ModalProfileUserNameEmblemEditParameters = App::Modal::ParametersOf<"ModalProfileUserNameEmblem", AboutProfile>;
using ModalPlayInfoEditParameters = App::Modal::ParametersOf<"ModalProfilePlayInfoEdit", AboutProfile>;

struct FavoriteUnitChoice {
  Model::Profile Profile;
  Unit::Model::UnitList Units;
};
using ModalFavoriteUnitEditParameters = App::Modal::ParametersOf<"ModalProfileFavoriteUnitEdit", FavoriteUnitChoice>;

struct AboutEmblem {
  Item::Model::UserEmblem UserEmblem;
};
using ModalEmblemDetailParameters = App::Modal::ParametersOf<"ModalEmblemDetail", AboutEmblem>;

struct PushUnitChoice {
  Unit::Model::UnitList Units;
  Unit::Model::UnitList SelectedUnits;
  bool IsHomeUnit = false;
};
using ModalPushUnitParameters = App::Modal::ParametersOf<"ModalPushUnitSelect", PushUnitChoice>;

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
