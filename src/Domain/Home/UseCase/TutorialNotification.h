#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Tutorial/System/Model/OutGameData.h"

namespace Vorlan::Domain::Home::UseCase {

class ITutorialNotification {
 public:
  virtual ~ITutorialNotification() = default;
};

/// Tells the feature lessons which home menu is shown, whether a change is under way, and whose gadgets the gadget lesson
/// equips. It lives with the home scene.
class TutorialNotification final : public ITutorialNotification, public Subscriber {
 public:
  TutorialNotification(const App::MenuManager::IMenuSystemObservable& menus, const Team::UseCase::ITeamService& teams,
                       Tutorial::System::Model::IOutGameDataSetter& facts);

 private:
  /// Empty when the current team has no one.
  [[nodiscard]] std::string FirstUnitOfCurrentTeam() const;

  const Team::UseCase::ITeamService& teams_;
  Tutorial::System::Model::IOutGameDataSetter& facts_;
};

}  // namespace Vorlan::Domain::Home::UseCase
