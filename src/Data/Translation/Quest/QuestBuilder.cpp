/*
 * Joins a quest's master row with the player's progress, enemies, rewards and pass effects into
 * one quest model. `TranslateQuests` drives the work: it prepares the skill tables once per call,
 * builds each quest from its row, attaches the battle data and finally queues the story scenes.
 * The same unlock translation serves both the finished quest and the cheaper check for unseen
 * quests. The builder only reads its sources, so a quest shows the state at the time it was built.
 */
#include "Data/Translation/Quest/QuestBuilder.h"

#include "Data/Translation/Quest/ScenarioBook.h"

namespace Vorlan::Data::Translation {
namespace {

namespace Model = Domain::Quest::Model;
using App::Scenario::ScenarioType;
using DataStore::Master::AutoQuestLapRankRow;
using Domain::Master::Model::QuestType;
using Domain::SceneDTO::ToInGameQuest;
using Domain::Unit::Model::Enemy;

// Upper limit handed to every quest's skip data, whatever the kind.
constexpr int MaxSkipsAtOnce = 30;

// Copies a table's row pointers into one shared list typed by the interface that the battle reads.
template <class Interface>
ToInGameQuest::SharedRows<Interface> Share(const auto& table) {
  return std::make_shared<ToInGameQuest::Rows<Interface>>(table.GetList().begin(), table.GetList().end());
}

}  // namespace

Model::Quests QuestBuilder::TranslateQuests(std::span<const QuestCatalogue::RowPtr> rows, const UsefulPassQuest& passes) const {
  // The kind is read from the first row, so an empty span has to leave before `front()`.
  if (rows.empty()) return {};
  const auto& tables = tables_.Of(rows.front()->QuestTypeProperty());
  // Both lists are made once and shared by all quests of this call; making them inside the loop
  // would copy the whole tables for each quest.
  const auto skills = Share<Domain::Master::Model::IQuestEnemySkill>(tables.EnemySkills);
  const auto effects = Share<Domain::Master::Model::IQuestEnemySkillEffectGroup>(tables.EnemySkillEffectGroups);

  Model::Quests quests;
  for (const auto& row : rows) {
    const auto stage = tables.StageGroups.GetList(row->QuestStageGroupId);
    // The reference points at the quest on the heap, not at the vector's slot, so it would survive
    // growth of the list.
    Model::Quest& quest = *quests.Datas.emplace_back(std::make_shared<Model::Quest>(TranslateQuest(*row, passes)));
    // This replaces the whole battle data, including its queue of end scenes, so the story must be
    // added afterwards.
    quest.Battle = {row, {stage.begin(), stage.end()}, skills, effects, gimmicks_.Translate(*row)};
    // A cleared quest gets no scenes, so its story is not played again from here.
    if (!quest.IsCleared) AddStory(*row, quest);
  }
  return quests;
}

bool QuestBuilder::IsCleared(const QuestRow& row) const {
  // The existence of a record is what counts, not its contents. The player's progress must have
  // stores for the row's kind.
  return progress_.Find(row.QuestTypeProperty())->Quests.GetData(row.ChapterIdProperty(), row.QuestId) != nullptr;
}

bool QuestBuilder::IsUnseen(const QuestRow& row) const {
  return TranslateUnlockCondition(row).IsUnlocked &&
         !seen_.IsRegisteredUserQuest(row.QuestTypeProperty(), row.QuestId, row.ChapterIdProperty());
}

Model::Quest QuestBuilder::TranslateQuest(const QuestRow& row, const UsefulPassQuest& passes) const {
  const QuestType kind = row.QuestTypeProperty();
  const bool isEvent = kind == QuestType::CycleEvent;
  const int chapterId = row.ChapterIdProperty();
  // A kind may come without a chapter table; its quests then get an empty chapter name, as they do
  // when the chapter's row is missing.
  const auto* chapters = tables_.Of(kind).Chapters;
  const auto chapter = chapters ? chapters->GetData(chapterId) : nullptr;
  // For an event quest even the id 0 is looked up, while for other kinds 0 means that there is no
  // setting.
  const auto continueSetting =
      row.QuestContinueSettingId != 0 || isEvent ? continueSettings_.GetData(row.QuestContinueSettingId) : nullptr;
  // Two separate stores: `record` tells that the quest was cleared and how fast, `achieved` which
  // missions were met. Either may be absent.
  const auto record = progress_.Find(kind)->Quests.GetData(chapterId, row.QuestId);
  const auto achieved = progress_.Find(kind)->Conditions.GetData(chapterId, row.QuestId);
  const int recordTime = record ? record->RecordTime : 0;

  // Auto play needs the row's permission and all missions completed. Skipping depends on the
  // mission entry for an event, but on the clear record for other kinds. A quest without a mission
  // entry is translated with a default one.
  Model::Quest quest{
      .ID = row.QuestId,
      .ChapterID = chapterId,
      .Cost = row.Cost,
      .RecommendPower = row.RecommendedPower,
      .BestTimeSecond = recordTime,
      .IsCleared = record != nullptr,
      .Name = row.Name,
      .ChapterName = chapter ? chapter->Name : "",
      .MapResource = row.MapResource,
      .ImageName = row.ImageName,
      .Life = row.Life,
      .Enemies = TranslateEnemies(row),
      .QuestMissions = rewards_.TranslateQuestMissions(row, achieved ? *achieved : DataStore::User::QuestCondition()),
      .SubSkillGroups = rewards_.TranslateSubSkillGroups(row),
      .FirstRewards = rewards_.TranslateFirstRewards(row),
      .Rewards = rewards_.TranslateQuestRewards(row),
      .BaseRewards = rewards_.TranslateBaseRewards(row),
      .IsValidAuto = row.IsAuto != 0 && achieved && achieved->IsCompleted,
      .QuestSkip = {row.IsSkip != 0, isEvent ? achieved != nullptr : record != nullptr, MaxSkipsAtOnce, tickets_},
      .UnlockCondition = TranslateUnlockCondition(row),
      .AutoQuestLapRankGroup = TranslateAutoQuestLapGroup(row, recordTime, passes),
      .UserAttribute = &player_,
      .AddQuestEffectModel = passes.AddQuestModel(),
      .IsRegisteredUserQuests = seen_.IsRegisteredUserQuest(kind, row.QuestId, chapterId),
  };
  // Reads the finished enemy list, so it has to follow the construction above. The setting may be
  // null.
  quest.QuestInformation = information_.TranslateInformations(continueSetting.get(), quest.Enemies);
  // Limited quests arrive as server rows of a derived type, and only these carry an end date and
  // challenge counts. An unreadable date becomes the earliest one.
  if (const auto* limited = dynamic_cast<const Api::Response::LimitedQuest*>(&row)) {
    quest.EndDateTime = DateTime::TryParse(limited->EndDate).value_or(DateTime::Min());
    quest.LimitCount = limited->RemainingCount;
    quest.LimitCountMax = limited->ChallengeLimit;
  }
  return quest;
}

std::vector<Enemy> QuestBuilder::TranslateEnemies(const QuestRow& row) const {
  auto enemies = enemies_.TranslateEnemies(row.QuestTypeProperty(), row.ChapterIdProperty(), row.QuestId);
  // Descending order puts bosses first, then forts, then flying enemies. Being stable, the sort
  // keeps stage order among equals: ground, air, boss becomes boss, air, ground.
  std::ranges::stable_sort(enemies, std::greater(),
                           [](const Enemy& enemy) { return std::tuple(enemy.IsBoss, enemy.IsFort, enemy.IsAir()); });
  return enemies;
}

Model::UnlockCondition QuestBuilder::TranslateUnlockCondition(const QuestRow& row) const {
  return unlock_.TranslateUnlockSetting(row.QuestTypeProperty(), row.ChapterIdProperty(), row.QuestId, row.UnlockSettingId);
}

Model::AutoQuestLapRankGroup QuestBuilder::TranslateAutoQuestLapGroup(const QuestRow& row, int recordTime,
                                                                      const UsefulPassQuest& passes) const {
  auto ranks = lapRanks_.Where(&AutoQuestLapRankRow::AutoQuestLapRankGroupId, row.AutoQuestLapRankGroupId);
  if (ranks.empty()) return {};
  // The search below relies on falling borders: it takes the first one under the record, which is
  // then the highest such border.
  std::ranges::stable_sort(ranks, std::greater(), &AutoQuestLapRankRow::BorderTime);

  // A record that equals a border does not earn that border's rank.
  const auto below = std::ranges::find_if(ranks, [&](const auto& rank) { return rank->BorderTime < recordTime; });
  const AutoQuestLapRankRow& earned = below != ranks.end() ? **below : *ranks.back();
  Model::AutoQuestLapRankGroup group{
      .ID = earned.Id,
      .Rank = earned.Rank,
      .AutoTime = earned.AutoTime,
      .RecordTime = recordTime,
      .IsShorten = passes.IsQuestShorten(),
      .ShortenAutoTime = passes.GetShortenQuestTime(earned.AutoTime),
  };
  // Both lists are filled in step, so the same index means the same border in the normal and the
  // shortened one.
  for (const auto& rank : ranks) {
    group.AutoQuestLapRanks.push_back({rank->BorderTime, rank->AutoTime});
    group.ShortenAutoQuestLapRanks.push_back({rank->BorderTime, passes.GetShortenQuestTime(rank->AutoTime)});
  }
  return group;
}

void QuestBuilder::AddStory(const QuestRow& row, Model::Quest& quest) const {
  // Shared by both story tables, whose rows cover a whole chapter or event and are narrowed here
  // to this quest. Scenes before the battle are queued on the quest, those after it on its battle
  // data, each in table order. Scenes of other types are ignored.
  const auto add = [&](const auto& chapterRows) {
    for (const auto& sceneRow : chapterRows) {
      if (sceneRow->QuestId != row.QuestId) continue;
      const auto scene = TranslateScene(*sceneRow);
      if (scene.ScenarioType == ScenarioType::BeforeStory) quest.QuestStartScenarioParameters.Enqueue(scene);
      if (scene.ScenarioType == ScenarioType::AfterStory) quest.Battle.QuestEndScenarioParameters.Enqueue(scene);
    }
  };
  // Only main and event quests have scenes here. For an event quest the chapter id serves as the
  // event id.
  if (quest.QuestType() == QuestType::Main) add(mainStory_.GetDatas(quest.ChapterID));
  if (quest.QuestType() == QuestType::CycleEvent)
    add(eventStory_.Where(&DataStore::Master::EventQuestScenarioRow::EventId, quest.ChapterID));
}

}  // namespace Vorlan::Data::Translation
