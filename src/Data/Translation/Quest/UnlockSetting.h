#pragma once

#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Data/DataStore/User/AccountStores.h"
#include "Data/DataStore/User/QuestStores.h"
#include "Domain/Quest/Model/UnlockCondition.h"

namespace Vorlan::Data::Translation {

/// Judges unlock settings against the player's present progress.
class UnlockSetting {
 public:
  using QuestType = Domain::Master::Model::QuestType;
  using Row = DataStore::Master::UnlockSettingRow;
  using UnlockCondition = Domain::Quest::Model::UnlockCondition;

  UnlockSetting(const DataStore::Master::UnlockSettings& settings, const DataStore::Master::QuestTables& tables,
                const DataStore::User::QuestStores& progress, const DataStore::User::UserAttribute& player)
      : settings_(settings), tables_(tables), progress_(progress), player_(player) {}

  /// The condition of one quest. The id 0, or one without a row, locks nothing.
  [[nodiscard]] UnlockCondition TranslateUnlockSetting(QuestType questType, int chapterId, int questId,
                                                       int unlockSettingId) const;

  /// The condition of a row that is not relative to a quest.
  [[nodiscard]] UnlockCondition TranslateUnlockSetting(const Row& setting) const;

 private:
  /// Turns "the quest before this one" into the quest that this means.
  [[nodiscard]] Row GetUnlockSetting(QuestType questType, int chapterId, int questId, const Row& setting) const;

  const DataStore::Master::UnlockSettings& settings_;
  const DataStore::Master::QuestTables& tables_;
  const DataStore::User::QuestStores& progress_;
  const DataStore::User::UserAttribute& player_;
};

}  // namespace Vorlan::Data::Translation
