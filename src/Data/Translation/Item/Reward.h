#pragma once

#include <cstdint>

#include "Data/DataStore/Master/GadgetTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Quest/Model/QuestRewards.h"

namespace Vorlan::Data::Translation {

class Gadget;
class Item;

/// Builds rewards. One whose item master data lacks is logged and has no item: leave it out of what the player sees.
class Reward {
 public:
  struct Sources {
    const Master::GadgetSubSkillBoxes& boxes;
    const Master::GadgetSubSkillBoxWeightRarities& rankWeights;
    const Master::GadgetSubSkillBoxWeightItemGroups& itemWeights;
    const Item& items;
    const Gadget& gadgets;
  };

  explicit Reward(const Sources& sources) : from_(sources) {}

  [[nodiscard]] ItemModel::Reward TranslateReward(int itemType, std::int64_t itemId, int amount,
                                                  bool isShowMaxReinforceUnit = false) const;
  /// `probability` is in parts per ten thousand.
  [[nodiscard]] Domain::Quest::Model::QuestReward TranslateQuestReward(int itemType, std::int64_t itemId, int amount,
                                                                       int probability, bool isFirstClear, bool isAdditional,
                                                                       bool isBaseReward) const;
  [[nodiscard]] Domain::Quest::Model::QuestReward TranslateQuestFirstReward(int itemType, std::int64_t itemId, int amount) const;

  /// The drops of a sub-skill box by rank; empty, with a warning, for an unknown box.
  [[nodiscard]] Domain::Quest::Model::GadgetSubSkillGroups TranslateQuestSubSkillGroups(std::int64_t boxId) const;

 private:
  Sources from_;
};

}  // namespace Vorlan::Data::Translation
