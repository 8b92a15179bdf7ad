#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Team/UseCase/TeamEdit.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

/// Sends the team whose contents the player changed in the quest menu, at the moments the deck selection names and when the
/// menu is left. A team stays pending until the server has taken it, so that neither a failed save nor one dropped behind
/// another loses the change. Built once by the quest menu's container.
class TeamUpdate final : public Subscriber, public Domain::Menu::QuestMenu::UseCase::ITeamUpdate {
 public:
  TeamUpdate(Domain::Team::UseCase::TeamUpdate& update, App::MenuManager::IMenuSystemObservable& menus,
             IDeckSelectObservable& deck);

  void SetTeams(const Domain::Team::Model::TeamsPtr& teams) override;
  /// Sends the pending team, if there is one.
  void Save();
  /// Makes the team pending, as a change to it would.
  void MarkChanged(const Domain::Team::Model::TeamPtr& team);

  [[nodiscard]] const Domain::Team::Model::TeamPtr& ChangedTeam() const { return changedTeam_; }
  [[nodiscard]] const Domain::Team::Model::TeamsPtr& Teams() const { return teams_; }

 private:
  Domain::Team::UseCase::TeamUpdate& update_;
  Domain::Team::Model::TeamsPtr teams_;
  Domain::Team::Model::TeamPtr changedTeam_;
  /// Whether it changed again after it was last sent.
  bool isChangedSinceSent_ = false;
  Lifetime watching_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
