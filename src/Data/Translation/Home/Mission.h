#pragma once

#include <vector>

#include "Data/Api/Response/MissionResponses.h"
#include "Data/Translation/Item/Reward.h"
#include "Domain/Menu/HomeMenu/Model/Mission.h"

namespace Vorlan::Data::Translation {

namespace HomeModel = Domain::Menu::HomeMenu::Model;

/// Normal missions and panel sheets.
class Mission {
 public:
  explicit Mission(const Reward& rewards) : rewards_(rewards) {}

  /// Both pages of each kind: main, daily, weekly, achievement. A kind that the answer lacks is empty.
  [[nodiscard]] HomeModel::MissionLists TranslateMissionLists(const Api::Response::MissionNormalListData& data) const {
    return ListsOf(data, true);
  }
  [[nodiscard]] HomeModel::NormalMissionReceived TranslateReceived(const Api::Response::MissionNormalReceiveData& data) const;
  /// Throws for a sheet without missions.
  [[nodiscard]] HomeModel::PanelMission TranslatePanelMission(const Api::Response::PanelMission& sheet) const;

 private:
  [[nodiscard]] HomeModel::MissionLists ListsOf(const Api::Response::MissionNormalListData& data, bool withAbsentKinds) const;
  [[nodiscard]] HomeModel::MissionList TranslateMissionList(HomeModel::MissionType type, HomeModel::MissionPageType page,
                                                            const std::vector<Api::Response::NormalMission>& records) const;
  [[nodiscard]] HomeModel::PanelMissionPanel TranslatePanelMissionPanel(int sheetId, const Api::Response::Panel& panel) const;

  const Reward& rewards_;
};

}  // namespace Vorlan::Data::Translation
