#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Data/Api/Response/BattleResponses.h"
#include "Data/DataStore/Master/QuestTables.h"

namespace Vorlan::Data::Translation {

/// The quests that can be played: the master rows of each kind, but for the limited kind the server's latest line-up.
class QuestCatalogue {
 public:
  using QuestType = Domain::Master::Model::QuestType;
  using RowPtr = std::shared_ptr<const DataStore::Master::QuestRow>;

  explicit QuestCatalogue(const DataStore::Master::QuestTables& tables) : tables_(tables) {}

  /// In display order.
  [[nodiscard]] const std::vector<RowPtr>& GetList(QuestType kind) const;
  [[nodiscard]] RowPtr GetData(QuestType kind, int chapterId, int questId) const;

  void SetLimitedQuests(std::span<const Api::Response::LimitedQuest> lineup);

  /// Takes over the remaining challenges of those quests that the line-up holds.
  void UpdateLimitedQuests(std::span<const Api::Response::LimitedQuest> updates);

 private:
  const DataStore::Master::QuestTables& tables_;
  std::vector<RowPtr> limitedQuests_;  ///< Each is a `LimitedQuest`.
};

}  // namespace Vorlan::Data::Translation
