/*
 * Folds scenario rows, one per scene, into chapters of episodes, one per quest. Main chapters come
 * from the chapter table and event chapters from the lineups that the server sends, but both paths
 * end in AddScene, which decides whether a row opens a new episode or extends an existing one.
 * Whether an episode is open is settled here from the player's progress and, for events, the
 * unlock date. Nothing is written back to the stores.
 */
#include "Data/Translation/Quest/ScenarioBook.h"

#include "Core/Log.h"

namespace Vorlan::Data::Translation {
namespace {

namespace Model = Domain::Quest::Model;
using App::Scenario::ScenarioType;
using Domain::Master::Model::QuestType;
using Model::ScenarioBookEpisode;

// The chapter is fixed at 1 and the open flag at true, so no progress is consulted. The summary
// serves both the episode and its single scene, which is why it is not moved.
ScenarioBookEpisode OpeningEpisode(int questId, std::string title, std::string label, const std::string& summary) {
  const ScenarioBookEpisode episode{QuestType::Main, questId, 1, std::move(title), summary, true};
  episode.ScenarioParameters.Enqueue({ScenarioType::BeforeStory, std::move(label), summary});
  return episode;
}

/// The two scenes of the first tutorial, which are always open.
std::vector<ScenarioBookEpisode> OpeningEpisodes() {
  return {
      OpeningEpisode(0, "序章", "tutorial_quest_0_1_1",
                     "見知らぬ光景に戸惑う青年。\nそんな彼に、謎の男が操る巨大な影が襲いかかる。"),
      OpeningEpisode(1, "1章1話", "main_quest_1_1_1",
                     "崩壊した世界で目覚めた記憶喪失の青年は、謎の少女と出会う。\n絶体絶命の危機の中で、彼の記憶の一部が蘇る。"),
  };
}

/// Adds the row's scene to the episode of its quest; `first` becomes that episode if there is none yet.
void AddScene(std::vector<ScenarioBookEpisode>& episodes, const DataStore::Master::QuestScenarioRow& row,
              ScenarioBookEpisode first) {
  // Chapter and quest id together identify an episode. Three rows for one quest give one episode
  // with three scenes in row order; its title, summary and open flag stay those of the first row.
  const auto found = std::ranges::find_if(episodes, [&](const ScenarioBookEpisode& episode) {
    return episode.ChapterId == first.ChapterId && episode.QuestId == first.QuestId;
  });
  (found != episodes.end() ? *found : episodes.emplace_back(std::move(first))).ScenarioParameters.Enqueue(TranslateScene(row));
}

}  // namespace

App::Scenario::ScenarioParameter TranslateScene(const DataStore::Master::QuestScenarioRow& row) {
  return {static_cast<ScenarioType>(row.ScenarioType), row.ScenarioKey, row.Summary};
}

Model::ScenarioBookChapters ScenarioBook::TranslateMainScenarioChapters() const {
  Model::ScenarioBookChapters book;
  for (const auto& row : chapters_.GetList()) {
    book.Datas.push_back({row->ChapterId, QuestType::Main, row->Name, MainEpisodes(row->ChapterId), row->BannerImage});
  }
  return book;
}

Model::ScenarioBookChapters ScenarioBook::TranslateEventScenarioChapters(
    std::span<const Api::Response::EventQuestScenarioLineup> lineups) const {
  Model::ScenarioBookChapters book;
  for (const auto& lineup : lineups) {
    // The chapter entry carries the scenario group id, whereas its episodes carry the event id of
    // their rows as ChapterId.
    book.Datas.push_back({lineup.ScenarioGroupId, QuestType::CycleEvent, "", EventEpisodes(lineup), lineup.BannerImage});
  }
  return book;
}

Model::ScenarioBookEpisodes ScenarioBook::MainEpisodes(int chapterId) const {
  const auto rows = mainStory_.GetDatas(chapterId);
  // This return comes before the opening episodes are added, so chapter 1 without rows stays empty
  // too.
  if (rows.empty()) {
    Log::Error("メインクエスト{}章のシナリオマスタが見つからない", chapterId);
    return {};
  }
  const bool isOpening = chapterId == 1;
  auto episodes = isOpening ? OpeningEpisodes() : std::vector<ScenarioBookEpisode>();
  for (const auto& row : rows) {
    // OpeningEpisodes already holds quests 0 and 1. Without this skip, AddScene would find those
    // episodes and queue the table's scenes behind the fixed ones.
    if (isOpening && (row->QuestId == 0 || row->QuestId == 1)) continue;
    // The mere presence of a progress row counts as cleared.
    const bool isCleared = mainProgress_.GetData(chapterId, row->QuestId) != nullptr;
    AddScene(episodes, *row, {QuestType::Main, row->QuestId, chapterId, row->Title, row->Summary, isCleared});
  }
  return {std::move(episodes)};
}

Model::ScenarioBookEpisodes ScenarioBook::EventEpisodes(const Api::Response::EventQuestScenarioLineup& lineup) const {
  const auto rows = eventStory_.GetDatas(lineup.ScenarioGroupId);
  if (rows.empty()) Log::Error("イベントクエスト{}のシナリオマスタが見つからない", lineup.ScenarioGroupId);
  // A date that does not parse becomes the earliest time and so opens the whole lineup, as does a
  // date equal to the present moment.
  const bool isAllOpen = DateTime::TryParse(lineup.UnlockDate).value_or(DateTime::Min()) <= gameTime_.Now();
  std::vector<ScenarioBookEpisode> episodes;
  for (const auto& row : rows) {
    const bool isOpen = isAllOpen || row->IsLock || eventProgress_.GetData(row->EventId, row->QuestId);
    AddScene(episodes, *row,
             {QuestType::CycleEvent, row->QuestId, row->EventId, row->Title, row->Summary, isOpen, {}, row->ScenarioGroupId});
  }
  return {std::move(episodes)};
}

}  // namespace Vorlan::Data::Translation
