/*
 * Answers every lookup from the master tables, except for limited quests, which come from a list
 * that the server's responses fill and update. Both sources return shared rows, so callers need
 * not tell them apart.
 */
#include "Data/Translation/Quest/QuestCatalogue.h"

namespace Vorlan::Data::Translation {

using Api::Response::LimitedQuest;
using DataStore::Master::QuestRow;

const std::vector<QuestCatalogue::RowPtr>& QuestCatalogue::GetList(QuestType kind) const {
  return kind == QuestType::Limited ? limitedQuests_ : tables_.Of(kind).Quests.GetList();
}

QuestCatalogue::RowPtr QuestCatalogue::GetData(QuestType kind, int chapterId, int questId) const {
  if (kind != QuestType::Limited) return tables_.Of(kind).Quests.GetData(chapterId, questId);
  const auto found = std::ranges::find(limitedQuests_, std::tuple(chapterId, questId), &QuestRow::GetPrimaryKey);
  return found == limitedQuests_.end() ? nullptr : *found;
}

void QuestCatalogue::SetLimitedQuests(std::span<const LimitedQuest> lineup) {
  limitedQuests_.clear();
  for (const LimitedQuest& quest : lineup) limitedQuests_.push_back(std::make_shared<LimitedQuest>(quest));
}

void QuestCatalogue::UpdateLimitedQuests(std::span<const LimitedQuest> updates) {
  for (const LimitedQuest& update : updates) {
    const auto held = std::ranges::find(limitedQuests_, update.GetPrimaryKey(), &QuestRow::GetPrimaryKey);
    if (held == limitedQuests_.end()) continue;
    // Rows already handed out must not change, so the held one is copied, altered and swapped in.
    // Someone still holding the old row keeps its old count, and all fields but the count stay as
    // they were.
    const auto updated = std::make_shared<LimitedQuest>(static_cast<const LimitedQuest&>(**held));
    updated->RemainingCount = update.RemainingCount;
    *held = updated;
  }
}

}  // namespace Vorlan::Data::Translation
