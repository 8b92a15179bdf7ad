/*
 * Joins a unit's row with its series and its unit group into one profile. The unit is looked up
 * first, because its row holds the keys of the other two, and any of the three being absent ends
 * the translation with none.
 */
#include "Data/Translation/Unit/UnitProfile.h"

#include "Data/Translation/Rows.h"

namespace Vorlan::Data::Translation {

std::optional<UnitModel::Profile> UnitProfile::Translate(std::int64_t unitId, DateTime createdAt) const {
  const auto unit = showUnit_.GetData(unitId);
  // No warning is added here for a missing unit, unlike for the series and the group below.
  if (!unit) return std::nullopt;
  const auto series =
      OrWarn(series_.GetData(unit->SeriesId), "指定のマスターシリーズが存在しません シリーズID:{}", unit->SeriesId);
  if (!series) return std::nullopt;
  const auto group = OrWarn(groups_.GetData(unit->UnitGroupId),
                            "指定のマスターユニットグループが存在しません ユニットグループID:{}", unit->UnitGroupId);
  if (!group) return std::nullopt;

  // Designated initializers must follow the order in which Profile declares its members. Members
  // not named here keep their defaults. The creation time is passed through as given, since the
  // master rows do not supply it.
  return UnitModel::Profile{.UnitID = unitId,
                            .UnitGroupID = unit->UnitGroupId,
                            .ClassID = unit->ClassId,
                            .ResourceId = UnitModel::ResourceId::FromNumber(unit->ResourceId),
                            .Nickname = unit->Nickname,
                            .Name = unit->Name,
                            .NameRuby = unit->NameRuby,
                            .FormName = unit->FormName,
                            .SeriesName = series->Name,
                            .SeriesImageName = series->ImageName,
                            .SeriesBroadcastPeriod = series->BroadcastPeriod,
                            .Description = series->Description,
                            .CrestImageName = group->CrestImageName,
                            .CreatedAt = createdAt};
}

}  // namespace Vorlan::Data::Translation
