#pragma once

#include "Domain/Master/Model/QuestType.h"

namespace Vorlan::Domain::SceneDTO {

/// Where the home scene opens. It lives in that scene's container, and the quest menu resets it once it has gone there.
struct ToHomeDTO {
  /// No kind, 0, opens the start menu.
  Master::Model::QuestType QuestType{};
  /// For a cycle event its id; for an event's story, its scenario group.
  int ChapterID = 0;
  /// The quest to bring into view, if above 0.
  int QuestID = 0;
  /// Opens the chapter's page of the story book instead of its quests.
  bool IsScenarioBook = false;

  void Reset() { *this = {}; }
  bool operator==(const ToHomeDTO&) const = default;
};

class IHomeLoader {
 public:
  virtual ~IHomeLoader() = default;
  virtual void LoadScene(const ToHomeDTO& handOver) = 0;
};

}  // namespace Vorlan::Domain::SceneDTO
