#include "Domain/Menu/HomeMenu/UseCase/ReceiveMissionReward.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

void ReceiveMissionReward::DoAll(const Model::MissionList& list, Completion<> onClose) {
  std::vector<int> achieved;
  for (const Model::Mission& mission : list.Missions) {
    if (mission.IsAchievement()) achieved.push_back(mission.MissionId);
  }
  if (!achieved.empty()) Request(list.Missions.front().MissionCategory, std::move(achieved), std::move(onClose));
}

void ReceiveMissionReward::Request(int category, std::vector<int> missionIds, Completion<> onClose) {
  const auto show = [this, onClose](const Model::NormalMissionReceived& received) {
    missions_.SetMissionList(received.Lists);
    rewards_.Render(std::make_shared<Common::Model::ModalAcquireRewardParameters>(received.RecievedRewards, false, onClose));
  };
  service_.RequestMissionRecieve(lifetime_, category, std::move(missionIds), show, {});
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
