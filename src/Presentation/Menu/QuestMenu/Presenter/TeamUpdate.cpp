/*
 * Keeps at most one pending team and a flag that tells whether it still has to be sent.
 * MarkChanged sets the flag, Save clears it and sends, and the replies either release the team or
 * set the flag again. The subscriptions in the constructor only decide when these steps run.
 */
#include "Presentation/Menu/QuestMenu/Presenter/TeamUpdate.h"

#include "Presentation/Team/Presenter/TeamPresenters.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

using Domain::Team::Model::TeamPtr;

TeamUpdate::TeamUpdate(Domain::Team::UseCase::TeamUpdate& update, App::MenuManager::IMenuSystemObservable& menus,
                       IDeckSelectObservable& deck, Domain::Team::Model::ITeamAutoEditObserbable& autoEdit,
                       Team::View::TeamTabGroup& tabs)
    : update_(update) {
  deck.OnEndEdit().Subscribe(lifetime_, [this] { Save(); });
  // Whichever tab it selects, a tap leaves the team that was being edited.
  tabs.OnTapped().Subscribe(lifetime_, [this](int) { Save(); });
  tabs.OnEditTeamName().Subscribe(lifetime_, [this, &tabs](const std::pair<int, std::string>& edit) {
    Team::Presenter::RenameCurrentTeam(teams_, edit.second, update_, tabs);
  });
  autoEdit.OnAutoEdit().Subscribe(lifetime_, [this](Domain::Team::Model::AutoEditType) {
    if (const auto current = teams_ ? teams_->FindCurrentTeam() : nullptr) MarkChanged(current);
  });
  update_.OnSucceeded().Subscribe(lifetime_, [this](const TeamPtr& team) {
    // A change made while a request is under way sets the flag again, so the success of that older
    // request does not release the team.
    if (team == changedTeam_ && !isChangedSinceSent_) changedTeam_.reset();
  });
  // Sent again at the next moment of saving.
  update_.OnFailed().Subscribe(lifetime_, [this](const TeamPtr& team) {
    if (team == changedTeam_) isChangedSinceSent_ = true;
  });
  menus.OnMenuChangeStart().Subscribe(lifetime_, [this, &menus](const App::MenuManager::TransitionMenu& change) {
    if (menus.IsMatchMenu(App::Menu::Quest, change.PrevMenu)) Save();
  });
}

void TeamUpdate::SetTeams(const Domain::Team::Model::TeamsPtr& teams) {
  // What the old teams still owe is sent before they are let go.
  Save();
  // Ends the subscription to the old teams, whose later changes must not become pending here.
  watching_.Clear();
  teams_ = teams;
  if (teams_) teams_->OnChange().Subscribe(watching_, [this](const TeamPtr& team) { MarkChanged(team); });
}

void TeamUpdate::MarkChanged(const TeamPtr& team) {
  // There is one slot, so a different team is sent before it is replaced.
  if (changedTeam_ && changedTeam_ != team) Save();
  changedTeam_ = team;
  isChangedSinceSent_ = true;
}

void TeamUpdate::Save() {
  if (!changedTeam_ || !isChangedSinceSent_) return;
  // Cleared before the call, so that a failure reported from within Do is not overwritten.
  isChangedSinceSent_ = false;
  update_.Do(changedTeam_);
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
