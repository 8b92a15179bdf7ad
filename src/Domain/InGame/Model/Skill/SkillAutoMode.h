#pragma once

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Domain::InGame::Model {

/// The player's switch for firing active skills automatically. It is remembered from battle to battle, except in a tutorial,
/// where it starts off. One per battle.
class SkillAutoMode final : public Subscriber {
 public:
  SkillAutoMode(Tutorial::Model::IReadTutorialFlags& tutorialFlags, User::Model::IUserPreferences& preferences) {
    if (tutorialFlags.IsRunningTutorial()) return;
    enabled_.SetValue(preferences.InGameAutoActiveSkill());
    enabled_.Subscribe(lifetime_, [&preferences](bool enabled) { preferences.SetInGameAutoActiveSkill(enabled); });
  }

  [[nodiscard]] const ReactiveProperty<bool>& Enabled() const { return enabled_; }
  void ChangeTo(bool enabled) { enabled_.SetValue(enabled); }

 private:
  ReactiveProperty<bool> enabled_{false};
};
using ISkillAutoMode = SkillAutoMode;

}  // namespace Vorlan::Domain::InGame::Model
