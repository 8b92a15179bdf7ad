/*
 * Converts the player's profile between the server's form and the model. The server packs lists
 * into text joined by underscores: TranslateProfile splits them into units and statistic types,
 * and ToUpdate joins them again. Zero stands for nothing chosen in both directions, for units as
 * well as emblems.
 */
#include "Data/Translation/Home/Profile.h"

#include <algorithm>

#include "Core/Text.h"
#include "Data/Translation/Answers.h"
#include "Data/Translation/Unit/Unit.h"

namespace Vorlan::Data::Translation {

namespace {

// An empty place becomes 0, which TranslatePlaces reads back as null.
std::int64_t IdOf(const UnitModel::UnitPtr& unit) { return unit ? unit->Profile().UnitID : 0; }

std::string Joined(const auto& numbers) {
  return Text::Join(TranslateAll(numbers, [](auto number) { return std::to_string(number); }), "_");
}

// Takes the list by value because it resizes it. A short list is filled up with nulls, written as
// 0, and a longer one is cut, so the text has PlaceCount numbers whatever the caller holds.
std::string PlacesText(UnitModel::UnitList places) {
  places.resize(HomeModel::Profile::PlaceCount);
  return Joined(TranslateAll(places, IdOf));
}

}  // namespace

HomeModel::Profile Profile::TranslateProfile(const Api::Response::ProfileInfo& info) const {
  std::vector<int> chosen;
  for (const std::string& part : Text::Split(info.PlayInfoTypes, "_")) {
    // Parts that are not positive numbers are skipped: "3_x_0_7" leaves 3 and 7. The order is
    // kept, and so are duplicates.
    if (const int id = Text::ParseNumber<int>(part).value_or(0); id > 0) chosen.push_back(id);
  }
  // A statistic is flagged as chosen when its type occurs in the list parsed above, so that loop
  // has to run first.
  const auto statistic = [&](const Api::Response::PlayInfo& entry) -> Domain::Profile::Model::PlayInfo {
    return {entry.PlayInfoType, entry.Name, entry.Value, std::ranges::count(chosen, entry.PlayInfoType) > 0};
  };
  return {.UserName = info.Name,
          .FavoriteUnit = units_.TranslateUserUnit(info.FavoriteUnitId),
          .ProfileUnitsPlace = TranslatePlaces(info.ProfileUnitPlace),
          .HomeUnitsPlace = TranslatePlaces(info.HomeUnitPlace),
          .EmblemData1 = TranslateEmblem(info.EmblemId1),
          .EmblemData2 = TranslateEmblem(info.EmblemId2),
          .PlayInfoTypes = chosen,
          .PlayInfos = TranslateAll(info.PlayInfo, statistic)};
}

// An emblem that was not found on reading is empty in the model and is therefore sent as 0.
Api::PostParameter::ProfileUpdate Profile::ToUpdate(const HomeModel::Profile& profile) {
  return {.Name = profile.UserName,
          .FavoriteUnitId = IdOf(profile.FavoriteUnit),
          .ProfileUnitPlace = PlacesText(profile.ProfileUnitsPlace),
          .HomeUnitPlace = PlacesText(profile.HomeUnitsPlace),
          .EmblemId1 = profile.EmblemData1 ? profile.EmblemData1->EmblemId : 0,
          .EmblemId2 = profile.EmblemData2 ? profile.EmblemData2->EmblemId : 0,
          .PlayInfoTypes = Joined(profile.PlayInfoTypes)};
}

// Position carries meaning, so a bad or zero entry becomes a null unit instead of being removed:
// "12_0_34" gives a unit, a null and a unit.
UnitModel::UnitList Profile::TranslatePlaces(std::string_view places) const {
  return TranslateAll(Text::Split(places, "_"), [this](const std::string& place) {
    const auto unitId = Text::ParseNumber<std::int64_t>(place).value_or(0);
    return unitId > 0 ? units_.TranslateUserUnit(unitId) : nullptr;
  });
}

std::optional<ItemModel::Emblem> Profile::TranslateEmblem(int emblemId) const {
  // Ids below 1 mean no emblem and skip the lookup. An id that the table lacks ends the same way,
  // as an empty optional.
  const auto row = emblemId >= 1 ? emblems_.GetData(emblemId) : nullptr;
  if (!row) return std::nullopt;
  return ItemModel::Emblem{row->EmblemId, row->Text, row->Description, row->ImageName};
}

}  // namespace Vorlan::Data::Translation
