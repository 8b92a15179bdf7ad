#pragma once

#include <span>

#include "Domain/Quest/Model/QuestRewards.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Item/View/Reward.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

/// The reward of a mission, marked once it has been received.
class QuestMissionReward final : public Engine::Component {
 public:
  void Initialize(const Domain::Quest::Model::QuestMissionReward& reward);

 private:
  Engine::Ref<Item::View::Reward> reward_{this, "reward"};
  Engine::Ref<Engine::SceneObject> receivedObject_{this, "receivedObject"};
};

/// One of a quest's three missions.
class QuestMission final : public Engine::Component {
 public:
  /// Fills the rows, and hides those that are left over.
  static void ShowAll(const Engine::RefList<QuestMission>& rows, std::span<const Domain::Quest::Model::QuestMission> missions);

 private:
  Engine::OptionalRef<QuestMissionReward> reward_{this, "reward"};
  Engine::Ref<Engine::SceneObject> clearedObject_{this, "clearedObject"};
  Engine::Ref<Engine::Label> description_{this, "description"};
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
