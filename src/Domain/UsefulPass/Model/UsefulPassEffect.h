#pragma once

#include <string>
#include <vector>

#include "Core/Enum.h"

namespace Vorlan::Domain::UsefulPass::Model {

VORLAN_ENUM(UsefulPassEffectType, BoostExp = 1, PassReward, AddQuestCount, ShortenQuestTime, AdSkip);

/// The value is per ten thousand for `BoostExp` and `ShortenQuestTime`, and a number of challenges for `AddQuestCount`.
struct UsefulPassEffect {
  UsefulPassEffectType EffectType{};
  int EffectValue = 0;
};

/// A pass that the player holds. The end "0000-00-00 00:00:00" never comes.
struct UsefulPassListModel {
  int UsefulPassId = 0;
  std::string EndGameDate;
  std::string Name;
  std::vector<UsefulPassEffect> Effect;
};

/// The challenges that passes add to a limited quest.
struct AddQuestEffectModel {
  bool IsAddQuest = false;
  int AddQuestCount = 0;
};

/// The part of the useful-pass service that quests depend on.
class IUsefulPassList {
 public:
  virtual ~IUsefulPassList() = default;
  [[nodiscard]] virtual std::vector<UsefulPassListModel> GetUsefulPassList() const = 0;
};

}  // namespace Vorlan::Domain::UsefulPass::Model
