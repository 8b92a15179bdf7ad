#include "Presentation/Menu/QuestMenu/Presenter/TeamUpdate.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

using Domain::Team::Model::TeamPtr;

TeamUpdate::TeamUpdate(Domain::Team::UseCase::TeamUpdate& update, App::MenuManager::IMenuSystemObservable& menus,
                       IDeckSelectObservable& deck)
    : update_(update) {
  deck.OnEndEdit().Subscribe(lifetime_, [this] { Save(); });
  update_.OnSucceeded().Subscribe(lifetime_, [this](const TeamPtr& team) {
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
  watching_.Clear();
  teams_ = teams;
  if (teams_) teams_->OnChange().Subscribe(watching_, [this](const TeamPtr& team) { MarkChanged(team); });
}

void TeamUpdate::MarkChanged(const TeamPtr& team) {
  if (changedTeam_ && changedTeam_ != team) Save();
  changedTeam_ = team;
  isChangedSinceSent_ = true;
}

void TeamUpdate::Save() {
  if (!changedTeam_ || !isChangedSinceSent_) return;
  isChangedSinceSent_ = false;
  update_.Do(changedTeam_);
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
