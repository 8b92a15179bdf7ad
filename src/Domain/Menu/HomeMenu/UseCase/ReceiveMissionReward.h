#pragma once

#include <vector>

#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

/// Receives the rewards of normal missions, renews the lists and shows what came. `onClose` runs when that modal closes, or,
/// after an answer that names nothing, once the lists have been read again.
class ReceiveMissionReward : public Subscriber {
 public:
  ReceiveMissionReward(IMissionService& service, Model::INormalMission& missions,
                       Common::UseCase::IModalAcquireRewardRenderable& rewards,
                       Common::UseCase::ICloseMessageRenderable& messages)
      : service_(service), missions_(missions), rewards_(rewards), messages_(messages) {}

  void Do(const Model::Mission& mission, Completion<> onClose) {
    Request(mission.MissionCategory, {mission.MissionId}, std::move(onClose));
  }
  /// Sends nothing when no mission of the list is achieved.
  void DoAll(const Model::MissionList& list, Completion<> onClose);

 private:
  void Request(int category, std::vector<int> missionIds, Completion<> onClose);
  /// After a receipt whose answer names neither rewards nor missions: tells the player that it was made, and reads the lists
  /// again.
  void ShowAgain(Completion<> onClose);

  IMissionService& service_;
  Model::INormalMission& missions_;
  Common::UseCase::IModalAcquireRewardRenderable& rewards_;
  Common::UseCase::ICloseMessageRenderable& messages_;
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
