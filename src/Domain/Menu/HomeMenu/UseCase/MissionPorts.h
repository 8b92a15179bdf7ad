#pragma once

#include <vector>

#include "Core/Callback.h"
#include "Domain/Api/Model/Reading.h"
#include "Domain/Menu/HomeMenu/Model/Mission.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

class IMissionService {
 public:
  virtual ~IMissionService() = default;
  virtual void RequestMissionList(Lifetime& lifetime, Api::Model::Reading reading, Completion<Model::MissionLists> succeeded,
                                  Completion<> failed) = 0;
  virtual void RequestMissionRecieve(Lifetime& lifetime, int missionCategory, std::vector<int> missionIds,
                                     Completion<Model::NormalMissionReceived> succeeded, Completion<> failed) = 0;
  virtual void RequestPanelMission(Lifetime& lifetime, int sheetId, Completion<Model::PanelMission> succeeded,
                                   Completion<> failed) = 0;
};

class INormalMissionRenderable {
 public:
  virtual ~INormalMissionRenderable() = default;
  /// `tabInitialize` resets the kind tabs first.
  virtual void Show(const Model::MissionList& missions, bool tabInitialize) = 0;
};

class IPanelMissionRendarable {
 public:
  virtual ~IPanelMissionRendarable() = default;
  /// Null when the menu was opened without a sheet.
  virtual void Show(const Model::PanelMission* panelMission) = 0;
  /// Sets the "show at login" switch for the sheet on show.
  virtual void InitializeToggle() = 0;
};

using IModalMissionDetailRenderable = App::Modal::IRenderable<Model::ModalMissionDetailParameters>;

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
