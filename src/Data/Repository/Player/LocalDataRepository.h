/*
 * Joins the holder of waiting announcements with the translation that makes them presentable. The
 * `Has` methods ask whether something waits, and the matching `Get` methods fetch the raw entries
 * from the holder and pass them on to be translated.
 */
#pragma once

#include <cstdint>

#include "Data/DataStore/LocalData/Notification.h"
#include "Data/Translation/LocalData.h"

namespace Vorlan::Data::Repository {

/// Takes the announcements about heroes and gadgets out of their holder, each once, and has them translated.
class LocalDataRepository {
 public:
  LocalDataRepository(DataStore::LocalData::INotificationGetter& waiting, const Translation::LocalData& records)
      : waiting_(waiting), records_(records) {}

  // The `Has` methods are const and leave the announcements waiting, so they can be asked
  // repeatedly before one is shown.
  [[nodiscard]] bool HasNewUnits() const { return waiting_.HasNewUnits(); }
  [[nodiscard]] bool HasUnitAwakingConvertItems() const { return waiting_.HasUnitAwakingConvertItems(); }
  [[nodiscard]] bool HasUnitAwakingLevelUps() const { return waiting_.HasUnitAwakingLevelUps(); }
  [[nodiscard]] bool HasGadgetLevelUps() const { return waiting_.HasGadgetLevelUps(); }
  [[nodiscard]] bool HasConvertGadgets() const { return waiting_.HasConvertGadgets(); }

  // Taking changes the holder, so these methods are not const, and the caller must keep the result
  // if it needs it again.
  auto GetNewUnits() { return records_.GetNewUnits(waiting_.GetNewUnitIds(true)); }
  auto GetUnitAwakingConvertItems() { return records_.GetUnitAwakingConvertItems(waiting_.GetUnitAwakingConvertItems(true)); }
  auto GetUnitAwakingLevelUps() { return records_.GetUnitAwakingLevelUps(waiting_.GetUnitAwakingLevelUps(true)); }
  auto GetGadgetLevelUps() { return records_.GetGadgetLevelUps(waiting_.GetGadgetLevelUps(true)); }
  auto GetConvertGadgets() { return records_.GetConvertGadgets(waiting_.GetConvertGadgets(true)); }

  // Translates a unit by its id without touching the holder, so no announcement is used up.
  [[nodiscard]] auto GetNewUnit(std::int64_t unitId) const { return records_.GetNewUnit(unitId); }

 private:
  DataStore::LocalData::INotificationGetter& waiting_;
  const Translation::LocalData& records_;
};

}  // namespace Vorlan::Data::Repository
