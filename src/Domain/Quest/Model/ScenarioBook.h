#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "App/Scenario/ScenarioParameter.h"
#include "Domain/Master/Model/QuestType.h"

/// The story book, in which the player replays the main story and those of the cycle events.
namespace Vorlan::Domain::Quest::Model {

/// The scenes of one quest.
struct ScenarioBookEpisode {
  Master::Model::QuestType QuestType{};
  /// 0 for the prologue.
  int QuestId = 0;
  /// For an event's story, the event id.
  int ChapterId = 0;
  std::string Title;
  std::string Summary;
  bool IsUnlock = false;
  App::Scenario::ScenarioQueue ScenarioParameters;
  /// -1 in the main story.
  int ScenarioGroupId = -1;
};

struct ScenarioBookEpisodes {
  std::vector<ScenarioBookEpisode> Datas;

  [[nodiscard]] int Count() const { return static_cast<int>(Datas.size()); }
  [[nodiscard]] int UnlockedEpisodesCount() const {
    return static_cast<int>(std::ranges::count_if(Datas, &ScenarioBookEpisode::IsUnlock));
  }
  [[nodiscard]] const ScenarioBookEpisode* GetItem(int index) const {
    return index >= 0 && index < Count() ? &Datas[index] : nullptr;
  }
};

struct ScenarioBookChapter {
  /// For an event's story, the scenario group.
  int ID = 0;
  Master::Model::QuestType QuestType{};
  std::string Title;
  ScenarioBookEpisodes Episodes;
  std::string ImageName;

  [[nodiscard]] bool IsUnlock() const { return Episodes.UnlockedEpisodesCount() > 0; }
};

struct ScenarioBookChapters {
  std::vector<ScenarioBookChapter> Datas;

  [[nodiscard]] int Count() const { return static_cast<int>(Datas.size()); }
  /// No kind, 0, for an empty list.
  [[nodiscard]] Master::Model::QuestType QuestType() const {
    return Datas.empty() ? Master::Model::QuestType{} : Datas[0].QuestType;
  }
  [[nodiscard]] const ScenarioBookChapter* GetItem(int index) const {
    return index >= 0 && index < Count() ? &Datas[index] : nullptr;
  }
  [[nodiscard]] const ScenarioBookChapter* GetScenarioBookChapter(int chapterId) const {
    return GetItem(static_cast<int>(std::ranges::find(Datas, chapterId, &ScenarioBookChapter::ID) - Datas.begin()));
  }
};

}  // namespace Vorlan::Domain::Quest::Model
