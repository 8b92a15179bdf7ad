#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Menu/TeamMenu/UseCase/TeamMenuTransition.h"
#include "Domain/Team/UseCase/TeamEdit.h"
#include "Presentation/Menu/View/MenuButtons.h"
#include "Presentation/Team/View/TeamViews.h"

/// The team menu's own presenters: when an edited team goes to the server, and the header while a list covers the screen.
namespace Vorlan::Presentation::Menu::TeamMenu::Presenter {

/// Sends the team that the player changed: at a tab tap, which every edit ends with, at the back button, and whenever the menu
/// is left, so that an edit that no tab tap followed (a gadget equipped from the list) is not lost. A rename goes at once.
class TeamUpdate final : public Domain::Menu::TeamMenu::UseCase::ITeamUpdate, public Subscriber {
 public:
  TeamUpdate(Domain::Team::Model::ITeamAutoEditObserbable& autoEdit, Domain::Team::UseCase::ITeamUpdate& update,
             Team::View::TeamTabGroup& tabs, const View::IBackButtonObservable& backButton,
             const App::MenuManager::IMenuSystemObservable& menus);

  void SetTeams(const Domain::Team::Model::TeamsPtr& teams) override;
  /// Sends the pending team, if there is one.
  void Save();

  void Dispose() override;

 private:
  Domain::Team::UseCase::ITeamUpdate& update_;
  Team::View::TeamTabGroup& tabs_;
  Domain::Team::Model::TeamsPtr teams_;
  Domain::Team::Model::TeamPtr changedTeam_;
  Lifetime watching_;
};

/// Hides the home header while the unit list or the gadget panel covers the screen.
class HeaderUpdate final : public Subscriber {
 public:
  HeaderUpdate(const Domain::Unit::UseCase::IUnitListObservable& unitList,
               const Domain::Team::UseCase::IGadgetEquipObservable& gadgetEquip, Domain::Home::UseCase::IHeaderRender& header);
};

using IHeaderUpdate = HeaderUpdate;

}  // namespace Vorlan::Presentation::Menu::TeamMenu::Presenter
