#pragma once

#include "App/SceneManager/ISceneSystem.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Tutorial/System/Model/OutGameData.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

class ITutorialNotification {
 public:
  virtual ~ITutorialNotification() = default;
};

/// Brings the feature lessons' facts on quests, units and gadgets up to date after every answer of the server, at home and in
/// battle, where those lessons look at them. It lives as long as the game.
class TutorialNotification final : public ITutorialNotification, public Subscriber {
 public:
  struct Services {
    const Quest::UseCase::IQuestService& quests;
    const Unit::UseCase::IUnitService& units;
    const Gadget::UseCase::IGadgetService& gadgets;
  };

  TutorialNotification(const Api::Model::IAPIConnectorObservable& requests, const App::SceneManager::ISceneSystem& scenes,
                       const Services& services, Model::IOutGameDataSetter& facts);

  void Refresh();

 private:
  [[nodiscard]] bool IsSettedSubSkill() const;

  const App::SceneManager::ISceneSystem& scenes_;
  Services services_;
  Model::IOutGameDataSetter& facts_;
};

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
