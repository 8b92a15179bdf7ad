#pragma once

#include <vector>

#include "Data/Api/Connector/HomeApis.h"
#include "Data/Translation/Home/Mission.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Data::Repository {

/// The requests of normal and panel missions.
class MissionRepository final : public Domain::Menu::HomeMenu::UseCase::IMissionService {
 public:
  MissionRepository(Domain::User::Model::IWriteUserPreferences& preferences, Api::Connector::IMissionApi& api,
                    const Translation::Mission& missions)
      : preferences_(preferences), api_(api), missions_(missions) {}

  /// Read again after a receipt, also remembers when every daily mission is achieved, as the receipt would have.
  void RequestMissionList(Lifetime& lifetime, Api::Connector::Reading reading,
                          Completion<Translation::HomeModel::MissionLists> succeeded, Completion<> failed) override;
  /// Also remembers when every daily mission is achieved, which spares the player the day's reminder.
  void RequestMissionRecieve(Lifetime& lifetime, int missionCategory, std::vector<int> missionIds,
                             Completion<Translation::HomeModel::NormalMissionReceived> succeeded, Completion<> failed) override;
  void RequestPanelMission(Lifetime& lifetime, int sheetId, Completion<Translation::HomeModel::PanelMission> succeeded,
                           Completion<> failed) override;

 private:
  void RememberDailyEnd(const Translation::HomeModel::MissionLists& lists);

  Domain::User::Model::IWriteUserPreferences& preferences_;
  Api::Connector::IMissionApi& api_;
  const Translation::Mission& missions_;
};

}  // namespace Vorlan::Data::Repository
