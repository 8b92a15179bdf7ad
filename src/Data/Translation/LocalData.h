#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Data/DataStore/Master/UnitTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Unit/Model/UnitRecords.h"
#include "Domain/User/Model/Announcements.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Data::Translation {

class Gadget;
class Reward;
class Unit;

/// Turns what an answer announced about heroes and gadgets into the records of the pop-ups. An announcement about something that
/// the player does not own is logged and gives a record without its unit or gadget.
class LocalData {
 public:
  struct Sources {
    const Master::UnitRaritySettings& raritySettings;
    const Reward& rewards;
    const Unit& units;
    const Gadget& gadgets;
    const Domain::User::Model::Wallet& wallet;
  };

  explicit LocalData(const Sources& sources) : from_(sources) {}

  [[nodiscard]] UnitModel::NewUnit GetNewUnit(std::int64_t unitId) const;
  [[nodiscard]] std::vector<UnitModel::NewUnit> GetNewUnits(const std::vector<std::int64_t>& unitIds) const;
  [[nodiscard]] std::vector<UnitModel::UnitAwakingConvertItem> GetUnitAwakingConvertItems(
      const std::vector<Domain::User::Model::ConvertUnitRarityItem>& records) const;
  [[nodiscard]] std::vector<GadgetModel::ConvertGadget> GetConvertGadgets(
      const std::vector<Domain::User::Model::ConvertGadget>& records) const;

  /// These two skip a rise from 0, which is only the first acquisition.
  [[nodiscard]] std::vector<UnitModel::UnitAwakingLevelUp> GetUnitAwakingLevelUps(
      const std::vector<Domain::User::Model::UnitRarity>& records) const;
  [[nodiscard]] std::vector<GadgetModel::GadgetLevelUp> GetGadgetLevelUps(
      const std::vector<Domain::User::Model::GadgetLevelUp>& records) const;

 private:
  Sources from_;
};

}  // namespace Vorlan::Data::Translation
