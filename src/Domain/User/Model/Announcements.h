#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/DateTime.h"
#include "Core/Record.h"

/// What an answer of the server may announce besides its payload.
namespace Vorlan::Domain::User::Model {

struct MissionCleared {
  int MissionId = 0;
  std::string MissionText;
  int Goal = 0;
  int Progress = 0;
  int MissionCategory = 0;
  VORLAN_FIELDS(MissionId, MissionText, Goal, Progress, MissionCategory)
};
using IMissionCleared = MissionCleared;

/// A hero's total of awakening stones before and after.
struct UnitRarity {
  std::int64_t UnitId = 0;
  int Before = 0;
  int After = 0;
  VORLAN_FIELDS(UnitId, Before, After)
};
using IUnitAwakingLevelUp = UnitRarity;

/// The stones and unit coins that a duplicate hero turned into.
struct ConvertUnitRarityItem {
  std::int64_t UnitId = 0;
  int UnitRarityItem = 0;
  int UnitCoin = 0;
  VORLAN_FIELDS(UnitId, UnitRarityItem, UnitCoin)
};
using IConvertUnitRarityItem = ConvertUnitRarityItem;

/// A gadget's level before and after.
struct GadgetLevelUp {
  int GadgetId = 0;
  int Before = 0;
  int After = 0;
  VORLAN_FIELDS(GadgetId, Before, After)
};
using IGadgetLevelUp = GadgetLevelUp;

/// The coins that surplus gadgets turned into.
struct ConvertGadget {
  int GadgetId = 0;
  int GadgetAmount = 0;
  int Coin = 0;
  VORLAN_FIELDS(GadgetId, GadgetAmount, Coin)
};
using IConvertGadget = ConvertGadget;

/// The announcements that the banners show. A `Get` with `isClear` hands each out once.
class INotificationGetter {
 public:
  virtual ~INotificationGetter() = default;
  /// The latest date when no maintenance is announced.
  [[nodiscard]] virtual DateTime MaintenanceStartTime() const = 0;
  [[nodiscard]] virtual bool HasMissionCleareds() const = 0;
  virtual std::vector<MissionCleared> GetMissionCleareds(bool isClear) = 0;
  [[nodiscard]] virtual bool HasNewUnits() const = 0;
  virtual std::vector<std::int64_t> GetNewUnitIds(bool isClear) = 0;
};

}  // namespace Vorlan::Domain::User::Model
