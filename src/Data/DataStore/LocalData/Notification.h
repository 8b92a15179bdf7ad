/*
 * Keeps short-lived news from the latest answer until the screens collect it. The writing side
 * sees only the setter interface and fills one slot per call, and the reading side asks a `Has`
 * method and then takes the list with its `Get`. Three private slots are all the state there is:
 * the maintenance text, the cleared missions, and the gains of heroes and gadgets. Nothing is
 * queued or saved.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Domain/User/Model/Announcements.h"

namespace Vorlan::Data::DataStore::LocalData {

/// What an answer announced about heroes and gadgets.
struct UnitGetInformation {
  std::vector<std::int64_t> NewUnitIds;
  std::vector<Domain::User::Model::UnitRarity> UnitAwakingLevelUps;
  std::vector<Domain::User::Model::ConvertUnitRarityItem> UnitAwakingConvertItems;
  std::vector<Domain::User::Model::GadgetLevelUp> GadgetLevelUps;
  std::vector<Domain::User::Model::ConvertGadget> ConvertGadgets;
};

/// Each call replaces what nobody has taken yet.
class INotificationSetter {
 public:
  virtual ~INotificationSetter() = default;
  virtual void SetMaintenanceStartTimeString(std::string text) = 0;
  virtual void SetMissionCleareds(std::vector<Domain::User::Model::MissionCleared> missions) = 0;
  virtual void SetUnitGetInformation(UnitGetInformation information) = 0;
};

/// Holds the latest answer's announcements until the banners and pop-ups take them. A `Get` with `isClear` hands each out once.
class Notification final : public INotificationSetter, public Domain::User::Model::INotificationGetter {
 public:
  using MissionCleared = Domain::User::Model::MissionCleared;

  void SetMaintenanceStartTimeString(std::string text) override { maintenanceStartTime_ = std::move(text); }
  void SetMissionCleareds(std::vector<MissionCleared> missions) override { missions_ = std::move(missions); }
  // Replaces all five lists at once, so an answer that brings only new heroes also drops gadget
  // news still waiting.
  void SetUnitGetInformation(UnitGetInformation information) override { gained_ = std::move(information); }

  // The text is kept as it came and parsed at each call. Text that does not parse gives the latest
  // possible time, so a comparison with the present does not find the maintenance begun.
  [[nodiscard]] DateTime MaintenanceStartTime() const override {
    return DateTime::TryParse(maintenanceStartTime_).value_or(DateTime::Max());
  }

  [[nodiscard]] bool HasMissionCleareds() const override { return !missions_.empty(); }
  [[nodiscard]] bool HasNewUnits() const override { return !gained_.NewUnitIds.empty(); }
  [[nodiscard]] bool HasUnitAwakingLevelUps() const { return !gained_.UnitAwakingLevelUps.empty(); }
  [[nodiscard]] bool HasUnitAwakingConvertItems() const { return !gained_.UnitAwakingConvertItems.empty(); }
  [[nodiscard]] bool HasGadgetLevelUps() const { return !gained_.GadgetLevelUps.empty(); }
  [[nodiscard]] bool HasConvertGadgets() const { return !gained_.ConvertGadgets.empty(); }

  std::vector<MissionCleared> GetMissionCleareds(bool isClear) override { return Take(missions_, isClear); }
  std::vector<std::int64_t> GetNewUnitIds(bool isClear) override { return Take(gained_.NewUnitIds, isClear); }
  // This getter and the three below override nothing, so callers need the concrete class and not
  // the domain interface.
  auto GetUnitAwakingLevelUps(bool isClear) { return Take(gained_.UnitAwakingLevelUps, isClear); }
  auto GetUnitAwakingConvertItems(bool isClear) { return Take(gained_.UnitAwakingConvertItems, isClear); }
  auto GetGadgetLevelUps(bool isClear) { return Take(gained_.GadgetLevelUps, isClear); }
  auto GetConvertGadgets(bool isClear) { return Take(gained_.ConvertGadgets, isClear); }

 private:
  template <class T>
  static std::vector<T> Take(std::vector<T>& slot, bool isClear) {
    // Clearing moves the list out and leaves an empty one; otherwise the caller gets a copy. With
    // two missions waiting, a clearing call returns both and the next call returns none.
    return isClear ? std::exchange(slot, {}) : slot;
  }

  std::string maintenanceStartTime_;
  std::vector<MissionCleared> missions_;
  UnitGetInformation gained_;
};
using INotificationGetter = Notification;

}  // namespace Vorlan::Data::DataStore::LocalData
