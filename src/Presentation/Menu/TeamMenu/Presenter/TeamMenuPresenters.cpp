/*
 * Holds back changes to a team and sends them together when the player moves on: at a tab tap, the
 * back button, the start of leaving the team menu, a new set of teams or disposal. One team at
 * most waits in changedTeam_, and Save empties it, so several of these events in a row send it
 * once. Apart from that, the header is hidden while the unit list or the gadget equipment is
 * shown.
 */
#include "Presentation/Menu/TeamMenu/Presenter/TeamMenuPresenters.h"

#include "Presentation/Team/Presenter/TeamPresenters.h"

namespace Vorlan::Presentation::Menu::TeamMenu::Presenter {

using Domain::Team::Model::TeamPtr;

TeamUpdate::TeamUpdate(Domain::Team::Model::ITeamAutoEditObserbable& autoEdit, Domain::Team::UseCase::ITeamUpdate& update,
                       Team::View::TeamTabGroup& tabs, const View::IBackButtonObservable& backButton,
                       const App::MenuManager::IMenuSystemObservable& menus)
    : update_(update), tabs_(tabs) {
  // The tapped index plays no part: the team sent is the changed one.
  tabs.OnTapped().Subscribe(lifetime_, [this](int) { Save(); });
  backButton.OnBackButton().Subscribe(lifetime_, [this] { Save(); });
  autoEdit.OnAutoEdit().Subscribe(lifetime_, [this](Domain::Team::Model::AutoEditType) {
    if (teams_) changedTeam_ = teams_->FindCurrentTeam();
  });
  tabs.OnEditTeamName().Subscribe(lifetime_, [this](const std::pair<int, std::string>& edit) {
    Team::Presenter::RenameCurrentTeam(teams_, edit.second, update_, tabs_);
  });
  menus.OnMenuChangeStart().Subscribe(lifetime_, [this, &menus](const App::MenuManager::TransitionMenu& change) {
    if (menus.IsMatchMenu(App::Menu::Team, change.PrevMenu)) Save();
  });
}

void TeamUpdate::SetTeams(const Domain::Team::Model::TeamsPtr& teams) {
  // What the old teams still owe goes before they are let go.
  Save();
  // Drops the subscription to the old teams, so that a late change to one of them is not taken for
  // a change to the new set.
  watching_.Clear();
  teams_ = teams;
  if (teams_) {
    // Changes to A, again to A and then to B send A once, at the change to B; B waits for the next
    // Save.
    teams_->OnChange().Subscribe(watching_, [this](const TeamPtr& team) {
      // A change to a second team sends the first, rather than forgetting it.
      if (changedTeam_ && changedTeam_ != team) Save();
      changedTeam_ = team;
    });
  }
}

void TeamUpdate::Save() {
  // The field is emptied before Do runs, so a Save set off from within it finds nothing to send.
  if (const TeamPtr team = std::exchange(changedTeam_, nullptr)) update_.Do(team);
}

void TeamUpdate::Dispose() {
  Save();
  Subscriber::Dispose();
}

HeaderUpdate::HeaderUpdate(const Domain::Unit::UseCase::IUnitListObservable& unitList,
                           const Domain::Team::UseCase::IGadgetEquipObservable& gadgetEquip,
                           Domain::Home::UseCase::IHeaderRender& header) {
  // Each event sets the header outright and the latest one decides; no count of open screens is
  // kept.
  unitList.OnShow().Subscribe(lifetime_, [&header] { header.Visible(false); });
  unitList.OnHide().Subscribe(lifetime_, [&header] { header.Visible(true); });
  gadgetEquip.OnShow().Subscribe(lifetime_, [&header] { header.Visible(false); });
  gadgetEquip.OnHide().Subscribe(lifetime_, [&header] { header.Visible(true); });
}

}  // namespace Vorlan::Presentation::Menu::TeamMenu::Presenter
