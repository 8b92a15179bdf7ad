/*
 * Decides whether an unlock setting is met and supplies what is needed to tell the player what is
 * missing. A setting may mean "the quest before this one"; such a row is first rewritten into a
 * row that names a definite chapter and quest, and then judged like the others. Judging compares
 * the player's level or looks for the named quest in the player's progress.
 */
#include "Data/Translation/Quest/UnlockSetting.h"

#include "Core/Log.h"
#include "Domain/Quest/Model/Quest.h"

namespace Vorlan::Data::Translation {
namespace {

using Domain::Quest::Model::UnlockConditionType;

/// The type that asks for a quest of some kind is this plus the kind's number.
constexpr int ClearQuestBase = 1100;

// Takes the highest quest id of the chapter, whatever the table's order. The result 0 means that
// no quest was found.
int LastQuestId(const DataStore::Master::QuestKindTables& tables, int chapterId) {
  int last = 0;
  for (const auto& quest : tables.Quests.GetList()) {
    if (quest->ChapterIdProperty() == chapterId) last = std::max(last, quest->QuestId);
  }
  return last;
}

}  // namespace

UnlockSetting::UnlockCondition UnlockSetting::TranslateUnlockSetting(QuestType questType, int chapterId, int questId,
                                                                     int unlockSettingId) const {
  const auto setting = unlockSettingId == 0 ? nullptr : settings_.GetData(unlockSettingId);
  return setting ? TranslateUnlockSetting(GetUnlockSetting(questType, chapterId, questId, *setting)) : UnlockCondition();
}

// Rows of other types come back unchanged. For quest 5 of chapter 3 the result names chapter 3,
// quest 4; for quest 1 of chapter 3 it names the last quest of chapter 2.
UnlockSetting::Row UnlockSetting::GetUnlockSetting(QuestType questType, int chapterId, int questId, const Row& setting) const {
  if (setting.UnlockConditionType != ToNumber(UnlockConditionType::ClearBeforeQuest)) return setting;
  const auto* tables = tables_.Find(questType);
  if (tables == nullptr) {
    Log::Error("UnlockSetting: QuestType is not defined : {}", questType);
    if (questId == 1) Log::Error("UnlockSetting: QuestId is 1 and ChapterId is 1, so UnlockConditionValue1 is 0");
    return {};
  }

  const int type = ClearQuestBase + ToNumber(questType);
  if (questId != 1) return {setting.UnlockSettingId, type, chapterId, questId - 1};
  const int lastQuestId = chapterId >= 2 ? LastQuestId(*tables, chapterId - 1) : 0;
  if (lastQuestId == 0) Log::Error("UnlockSetting: QuestId is 1 and ChapterId is 1, so UnlockConditionValue1 is 0");
  return {setting.UnlockSettingId, type, chapterId - 1, lastQuestId};
}

UnlockSetting::UnlockCondition UnlockSetting::TranslateUnlockSetting(const Row& setting) const {
  const auto type = static_cast<UnlockConditionType>(setting.UnlockConditionType);
  if (type == UnlockConditionType::PlayerLevel) {
    // Reaching the level exactly is enough: level 10 meets a value of 10.
    return {player_.Level.Value() >= setting.UnlockConditionValue1, type, setting.UnlockConditionValue1};
  }
  // A relative row cannot be judged here, since this overload is not told which quest it would
  // count back from.
  if (type == UnlockConditionType::ClearBeforeQuest) {
    Log::Error("UnlockSetting: ClearBeforeQuestはサポートしていません、GetUnlockSettingで別のタイプへの変換処理を行ってください");
  }
  // The range check must come before the subtraction below, which yields a valid quest kind only
  // for the types that ask for a cleared quest.
  if (type < UnlockConditionType::ClearMainQuest || type > UnlockConditionType::ClearCycleEventQuest) return {};

  // Reverses the sum made in GetUnlockSetting: a kind numbered 2 is stored as type 1102 and comes
  // back as 2.
  const auto kind = static_cast<QuestType>(setting.UnlockConditionType - ClearQuestBase);
  const auto& tables = tables_.Of(kind);
  const auto quest = tables.Quests.GetData(setting.UnlockConditionValue1, setting.UnlockConditionValue2);
  // Some kinds have no chapter table; their quest name is then made with an empty chapter name.
  const auto chapter = tables.Chapters ? tables.Chapters->GetData(setting.UnlockConditionValue1) : nullptr;
  // A quest without a master row counts as locked. The test on `quest` comes first because the
  // progress lookup reads its ids.
  return {
      .IsUnlocked = quest && progress_.Find(kind)->Quests.GetData(quest->ChapterIdProperty(), quest->QuestId),
      .UnlockConditionType = type,
      .UnlockQuestName = Domain::Quest::Model::GetQuestFullName(kind, chapter ? chapter->Name : "", quest ? quest->Name : ""),
  };
}

}  // namespace Vorlan::Data::Translation
