#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Team/Model/TeamAutoEdit.h"
#include "Domain/Team/UseCase/TeamEdit.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Team/View/TeamViews.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

/// Sends the team whose contents the player changed in the quest menu's team editor: when the player leaves it for another
/// tab, when editing ends, whenever the deck selection opens and when the menu is left. A rename goes at once. A team stays
/// pending until the server has taken it, so that neither a failed save nor one dropped behind another loses the change. Built
/// once by the quest menu's container.
class TeamUpdate final : public Subscriber, public Domain::Menu::QuestMenu::UseCase::ITeamUpdate {
 public:
  TeamUpdate(Domain::Team::UseCase::TeamUpdate& update, App::MenuManager::IMenuSystemObservable& menus,
             IDeckSelectObservable& deck, Domain::Team::Model::ITeamAutoEditObserbable& autoEdit, Team::View::TeamTabGroup& tabs);

  void SetTeams(const Domain::Team::Model::TeamsPtr& teams) override;
  /// Sends the pending team, if there is one.
  void Save();
  /// Makes the team pending, as a change to it would.
  void MarkChanged(const Domain::Team::Model::TeamPtr& team);

 private:
  Domain::Team::UseCase::TeamUpdate& update_;
  Domain::Team::Model::TeamsPtr teams_;
  Domain::Team::Model::TeamPtr changedTeam_;
  /// Whether it changed again after it was last sent.
  bool isChangedSinceSent_ = false;
  Lifetime watching_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
