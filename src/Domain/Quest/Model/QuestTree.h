#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/Quest/Model/Quest.h"

/// The quest menu's tree: genres hold tabs, tabs hold chapters, chapters hold quests. Copies share their quests, so marking one
/// as seen puts out the notification all the way up.
namespace Vorlan::Domain::Quest::Model {

struct Quests {
  std::vector<QuestPtr> Datas;

  [[nodiscard]] int Count() const { return static_cast<int>(Datas.size()); }
  [[nodiscard]] const QuestPtr& GetItem(int index) const { return Datas.at(static_cast<std::size_t>(index)); }
  /// None for an unknown id.
  [[nodiscard]] QuestPtr GetQuest(int id) const;
  /// The kind of the first quest, which must exist.
  [[nodiscard]] Model::QuestType QuestType() const { return GetItem(0)->QuestType(); }
  [[nodiscard]] int ClearedCount() const;
  [[nodiscard]] int LockCount() const;
  /// The first locked quest, if any.
  [[nodiscard]] QuestPtr LockQuest() const;
};

struct QuestChapter {
  int ID = 0;
  std::string Title;
  Model::Quests Quests;
  std::string ImageName;
  bool IsShowChapterTitle = false;

  [[nodiscard]] Model::QuestType QuestType() const { return Quests.QuestType(); }
  [[nodiscard]] int ClearedCount() const { return Quests.ClearedCount(); }
  [[nodiscard]] int TotalCount() const { return Quests.Count(); }
  [[nodiscard]] bool IsLock() const { return Quests.LockCount() == TotalCount(); }
  [[nodiscard]] bool IsNew() const { return !IsLock() && ClearedCount() == 0; }
  /// Whether it has an open quest that the player has not seen.
  [[nodiscard]] bool IsNotification() const;
};

struct QuestChapters {
  std::vector<QuestChapter> Datas;

  [[nodiscard]] int Count() const { return static_cast<int>(Datas.size()); }
  [[nodiscard]] const QuestChapter& GetItem(int index) const { return Datas.at(static_cast<std::size_t>(index)); }
  [[nodiscard]] const QuestChapter* GetQuestChapter(int id) const;
  [[nodiscard]] bool AnyNewQuest() const;
};

/// The chapters of one kind. The tabs of a cycle event and of the story book have none.
struct QuestChapterTab {
  std::string TabName;
  Model::QuestChapters QuestChapters;
};

enum class GenreId { Main = 1, Material, Boss, CycleEvent, ScenarioBook };

struct QuestGenre {
  GenreId ID{};
  std::vector<QuestChapterTab> QuestChapterTabs;
  std::string ImageName;
  /// These three are for a cycle event.
  int EventID = -1;
  bool IsEndedEventQuest = false;
  DateTime RouletteEndDate;

  [[nodiscard]] const QuestChapterTab* GetQuestChapterTab(QuestType questType) const;
};

struct QuestGenres {
  std::vector<QuestGenre> Datas;

  [[nodiscard]] int Count() const { return static_cast<int>(Datas.size()); }
  [[nodiscard]] const QuestGenre& GetItem(int index) const { return Datas.at(static_cast<std::size_t>(index)); }
  /// The first genre that quests of the kind belong to, if the list has it.
  [[nodiscard]] const QuestGenre* GetGenre(QuestType questType) const;
};

}  // namespace Vorlan::Domain::Quest::Model
