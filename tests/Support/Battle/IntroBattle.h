#pragma once

#include "Domain/InGame/Model/Flow/InGameTutorialState.h"

namespace Vorlan::Testing {

/// The tutorial state of the game's first battle: a tutorial that is running and is the intro.
struct IntroBattle final : Domain::InGame::Model::IInGameTutorialState {
  bool IsRunningTutorial() const override { return true; }
  bool IsRunningFreeTutorial() const override { return false; }
  bool IsIntroTutorial() const override { return true; }
  int QuestId() const override { return 0; }
};

}  // namespace Vorlan::Testing
