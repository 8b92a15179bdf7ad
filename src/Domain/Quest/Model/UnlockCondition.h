#pragma once

#include <string>

#include "Core/Enum.h"

namespace Vorlan::Domain::Quest::Model {

/// 1100 plus the number of a quest kind asks for the clear of one quest of that kind.
VORLAN_ENUM(UnlockConditionType, None = 0, ClearBeforeQuest = 1001, ClearMainQuest = 1101, ClearMainHardQuest, ClearBossQuest,
            ClearClassLevelItemQuest, ClearSkillLevelItemQuest, ClearSubSkillQuest, ClearUnitLevelItemQuest, ClearLimitedQuest,
            ClearCycleEventQuest, PlayerLevel = 2001);

/// What opens a quest, as it stood when the quest was built. By default nothing locks it.
struct UnlockCondition {
  bool IsUnlocked = true;
  Model::UnlockConditionType UnlockConditionType = Model::UnlockConditionType::None;
  /// The required level, for `PlayerLevel`.
  int UnlockConditionValue1 = 0;
  /// The full name of the quest to clear.
  std::string UnlockQuestName;

  /// What to tell a player who taps the locked quest.
  [[nodiscard]] std::string Hint() const {
    if (UnlockConditionType == Model::UnlockConditionType::PlayerLevel) {
      return fmt::format("ユーザーレベル{}で解放されます", UnlockConditionValue1);
    }
    return fmt::format("{}をクリアすると解放されます", UnlockQuestName);
  }
};
using IUnlockCondition = UnlockCondition;

}  // namespace Vorlan::Domain::Quest::Model
