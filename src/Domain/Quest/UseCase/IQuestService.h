#pragma once

#include "Domain/Quest/Model/QuestTree.h"

namespace Vorlan::Domain::Quest::UseCase {

/// Builds single quests and chapters from the master data and the player's progress, anew at each call.
class IQuestService {
 public:
  virtual ~IQuestService() = default;
  /// None for a quest that the data do not have.
  [[nodiscard]] virtual Model::QuestPtr GetQuest(Model::QuestType questType, int chapterId, int questId) const = 0;
  /// Without quests for a chapter that the data do not have.
  [[nodiscard]] virtual Model::QuestChapter GetQuestChapter(Model::QuestType questType, int chapterId) const = 0;
  [[nodiscard]] virtual bool IsClearedQuest(Model::QuestType questType, int chapterId, int questId) const = 0;
};

}  // namespace Vorlan::Domain::Quest::UseCase
