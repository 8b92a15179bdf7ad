/*
 * Fills the mission rows and reward marks of a quest from plain model data. ShowAll is static and
 * takes the row list from outside, so a view that owns such a list, like the modal below, can
 * share the same filling code. Control runs one way, from the modal's parameters through ShowAll
 * into the rows and their rewards; nothing is reported back.
 */
#include "Presentation/Menu/QuestMenu/View/QuestMission.h"

#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {

using Domain::Menu::QuestMenu::Model::QuestMissionParameters;

void QuestMissionReward::Initialize(const Domain::Quest::Model::QuestMissionReward& reward) {
  reward_->Initialize(reward.Reward);
  receivedObject_->SetActive(reward.IsReceived);
}

void QuestMission::ShowAll(const Engine::RefList<QuestMission>& rows,
                           std::span<const Domain::Quest::Model::QuestMission> missions) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QuestMission& row = rows[i];
    row.Object().SetActive(i < missions.size());
    // With three rows and two missions, index 2 is hidden and skipped here, before missions[2]
    // would be read out of range.
    if (i >= missions.size()) continue;
    // The reward is an optional reference: a row laid out without one still shows its text and
    // cleared mark.
    if (row.reward_) row.reward_->Initialize(missions[i].Reward);
    row.clearedObject_->SetActive(missions[i].IsCleared);
    row.description_->SetText(std::string(missions[i].Description));
  }
}

/// A quest's missions with their rewards, and the reward for all of them.
class ModalQuestMission final : public Modal::View::ModalView<QuestMissionParameters> {
  void OnInitialize(QuestMissionParameters& parameters) override {
    QuestMission::ShowAll(questMissions_, parameters.QuestMissions.Missions);
    completeReward_->Initialize(parameters.QuestMissions.CompleteReward);
    completeObject_->SetActive(parameters.QuestMissions.CompleteReward.IsReceived);
  }

  Engine::RefList<QuestMission> questMissions_{this, "questMissions"};
  Engine::Ref<QuestMissionReward> completeReward_{this, "completeReward"};
  Engine::Ref<Engine::SceneObject> completeObject_{this, "completeObject"};
};

VORLAN_COMPONENT(QuestMissionReward);
VORLAN_COMPONENT(QuestMission);
VORLAN_COMPONENT(ModalQuestMission);

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
