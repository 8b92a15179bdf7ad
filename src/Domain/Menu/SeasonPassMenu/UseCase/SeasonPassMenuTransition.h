#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Menu/SeasonPassMenu/UseCase/SeasonPassPorts.h"

namespace Vorlan::Domain::Menu::SeasonPassMenu::UseCase {

/// Fetches and shows the pass each time its menu opens.
class SeasonPassMenuTransition : public Subscriber {
 public:
  SeasonPassMenuTransition(App::MenuManager::IMenuSystemObservable& menus, ISeasonPassService& service,
                           ISeasonPassTopRenderer& top, ISeasonPassAllReceiveButtonRenderer& receiveAll,
                           ISeasonPassPremiumRenderer& premium);
};

}  // namespace Vorlan::Domain::Menu::SeasonPassMenu::UseCase
