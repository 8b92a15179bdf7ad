/*
 * Turns the quest tables, the catalogue and the player's state into the menu's tree of genres,
 * tabs, chapters and quests. Building the whole tree walks a fixed genre layout down through the
 * chapters to the builder, and the calls for one chapter or its quests enter the same path lower
 * down. Looking up a single quest goes straight to the catalogue, and the check for new quests
 * reads rows without building quests. This class keeps no results, so every call works from the
 * rows and progress of that moment.
 */
#include "Data/Translation/Quest/Quest.h"

#include <set>

#include "Core/Log.h"

namespace Vorlan::Data::Translation {
namespace {

namespace Model = Domain::Quest::Model;
using Domain::Master::Model::QuestType;
using Model::GenreId;

// One fixed genre of the menu. Array order gives the order of genres, and `tabs` the order of tabs
// within one.
struct GenreLayout {
  GenreId id;
  std::string imageName;
  std::vector<QuestType> tabs;
};

const GenreLayout GenreLayouts[] = {
    {GenreId::Main, "quest_bnr_main", {QuestType::Main, QuestType::MainHard}},
    {GenreId::Material,
     "quest_bnr_reinforce",
     {QuestType::UnitLevelItem, QuestType::SkillLevelItem, QuestType::ClassLevelItem, QuestType::SubSkill, QuestType::Limited}},
    {GenreId::Boss, "quest_bnr_main", {QuestType::Boss}},
};

/// Bosses are revealed one at a time: each shows once the one before it is open.
Model::Quests RevealedBosses(const Model::Quests& all) {
  // The test runs against the full list, not the revealed one. With quest 1 open and 2 locked, 1
  // and 2 are shown, but 3 is hidden because 2 is locked. After a gap in the ids the next boss
  // stays hidden, since it has no previous quest.
  Model::Quests revealed;
  std::ranges::copy_if(all.Datas, std::back_inserter(revealed.Datas), [&](const Model::QuestPtr& quest) {
    const Model::QuestPtr previous = all.GetQuest(quest->ID - 1);
    return quest->ID == 1 || (previous && !previous->IsLock());
  });
  return revealed;
}

}  // namespace

Model::QuestGenres Quest::TranslateQuestGenres(std::span<const Domain::Menu::HomeMenu::Model::EventLineup> eventLineups,
                                               const UsefulPassQuest& passes) const {
  Model::QuestGenres genres;
  for (const GenreLayout& layout : GenreLayouts) {
    Model::QuestGenre genre{.ID = layout.id, .ImageName = layout.imageName};
    for (const QuestType kind : layout.tabs) {
      Model::QuestChapterTab tab{std::string(Model::QuestTypeName(kind)), TranslateQuestChapters(kind, passes)};
      if (tab.QuestChapters.Count() > 0) genre.QuestChapterTabs.push_back(std::move(tab));
    }
    if (!genre.QuestChapterTabs.empty()) genres.Datas.push_back(std::move(genre));
  }
  // Each event is a genre of its own whose tab has a name but no chapters, so the check for empty
  // tabs above must not be applied to it. An ended event is still listed, only marked as ended.
  for (const auto& event : eventLineups) {
    genres.Datas.push_back({
        .ID = GenreId::CycleEvent,
        .QuestChapterTabs = {{.TabName = std::string(Model::QuestTypeName(QuestType::CycleEvent))}},
        .ImageName = event.BannerImageName,
        .EventID = event.EventId,
        .IsEndedEventQuest = event.QuestEndDate < gameTime_.Now(),
        .RouletteEndDate = event.EndDate,
    });
  }
  genres.Datas.push_back(
      {.ID = GenreId::ScenarioBook, .QuestChapterTabs = {{.TabName = "ScenarioBook"}}, .ImageName = "quest_bnr_scn"});
  return genres;
}

Model::QuestChapters Quest::TranslateQuestChapters(QuestType kind, const UsefulPassQuest& passes) const {
  Model::QuestChapters chapters;
  std::set<int> listed;
  for (const auto& row : tables_.Of(kind).Chapters->GetList()) {
    // Several rows may carry the same chapter id, and only the first counts: ids 1, 1, 2 give
    // chapters 1 and 2.
    if (!listed.insert(row->ChapterId).second) continue;
    Model::QuestChapter chapter = GetQuestChapter(kind, row->ChapterId, passes);
    if (chapter.TotalCount() > 0) chapters.Datas.push_back(std::move(chapter));
  }
  return chapters;
}

Model::QuestChapter Quest::GetQuestChapter(QuestType questType, int chapterId, const UsefulPassQuest& passes) const {
  // A cycle event is sent to the main chapters before `KindOf` is asked, because `KindOf` keeps
  // any kind that has tables.
  const QuestType kind = questType == QuestType::CycleEvent ? QuestType::Main : KindOf(questType);
  const auto row = tables_.Of(kind).Chapters->GetData(chapterId);
  if (!row) {
    Log::Warning("{} quests have no chapter {}.", kind, chapterId);
    // The caller still gets a chapter, with nothing set but its id.
    return {.ID = chapterId};
  }
  const bool showsTitle = kind == QuestType::Main || kind == QuestType::MainHard || kind == QuestType::Boss;
  return {chapterId, row->Name, TranslateQuests(kind, chapterId, passes), row->BannerImage, showsTitle};
}

Model::Quests Quest::TranslateQuests(QuestType questType, int chapterId, const UsefulPassQuest& passes) const {
  std::vector<QuestCatalogue::RowPtr> rows;
  // Filtering keeps the catalogue's order, and since one list holds one kind, the builder's demand
  // for rows of a single kind is met.
  std::ranges::copy_if(catalogue_.GetList(KindOf(questType)), std::back_inserter(rows),
                       [&](const auto& row) { return row->ChapterIdProperty() == chapterId; });
  const Model::Quests quests = builder_.TranslateQuests(rows, passes);
  // Revealing needs the lock state, which exists only once the quests are built. `GetQuest` does
  // not pass through this filter.
  return questType == QuestType::Boss ? RevealedBosses(quests) : quests;
}

Model::QuestPtr Quest::GetQuest(QuestType questType, int chapterId, int questId, const UsefulPassQuest& passes) const {
  // The single row is handed over as a span of one, so the quest is built exactly as it would be
  // within a list.
  if (const auto row = catalogue_.GetData(KindOf(questType), chapterId, questId))
    return builder_.TranslateQuests({&row, 1}, passes).GetItem(0);
  Log::Warning("There is no {} quest {}-{}.", questType, chapterId, questId);
  return nullptr;
}

bool Quest::IsClearedQuest(QuestType questType, int chapterId, int questId) const {
  // An unknown quest counts as not cleared, without a warning.
  const auto row = catalogue_.GetData(KindOf(questType), chapterId, questId);
  return row && builder_.IsCleared(*row);
}

bool Quest::AnyNewQuest(std::span<const int> eventIds) const {
  return std::ranges::any_of(EnumValues<QuestType>(), [&](QuestType kind) {
    // Kinds without tables are skipped before their list is asked for. The search stops at the
    // first new quest.
    return tables_.Find(kind) &&
           std::ranges::any_of(catalogue_.GetList(kind), [&](const auto& row) { return IsNewQuest(*row, eventIds); });
  });
}

bool Quest::IsNewQuest(const DataStore::Master::QuestRow& row, std::span<const int> eventIds) const {
  switch (row.QuestTypeProperty()) {
    case QuestType::UnitLevelItem:
      // Being unseen is not enough here: the quest must have been cleared as well.
      return builder_.IsCleared(row) && builder_.IsUnseen(row);
    case QuestType::Limited:
      // An end date that cannot be parsed gives an empty optional, which compares less than any
      // time, so such a quest is never new.
      return DateTime::TryParse(static_cast<const Api::Response::LimitedQuest&>(row).EndDate) > deviceClock_.Now() &&
             builder_.IsUnseen(row);
    case QuestType::CycleEvent:
      // The chapter id of an event quest is its event's id: with events 3 and 5 given, a quest of
      // event 4 is not new.
      return std::ranges::count(eventIds, row.ChapterIdProperty()) > 0 && builder_.IsUnseen(row);
    default:
      return builder_.IsUnseen(row);
  }
}

}  // namespace Vorlan::Data::Translation
