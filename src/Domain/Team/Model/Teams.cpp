/*
 * Merges the change streams of all teams into one, and moves the current mark that decides which
 * team an edit reaches. With no teams, an edit does nothing.
 */
#include "Domain/Team/Model/Teams.h"

#include <algorithm>
#include <utility>

namespace Vorlan::Domain::Team::Model {

Teams::Teams(std::vector<TeamPtr> teams, User::Model::IMainTeam& mainTeam) : teams_(std::move(teams)), mainTeam_(mainTeam) {
  for (const auto& team : teams_)
    team->OnChange().Subscribe(lifetime_, [this](const TeamPtr& changed) { changed_.OnNext(changed); });
}

TeamPtr Teams::FindCurrentTeam() const {
  if (teams_.empty()) return nullptr;
  const auto current = std::ranges::find_if(teams_, &Team::IsCurrent);
  return current == teams_.end() ? teams_.front() : *current;
}

void Teams::SetCurrentTeam(TeamPtr team) {
  // Clearing comes first, or a chosen team from this list would lose its new mark again. `team`
  // must not be null.
  for (const auto& other : teams_) other->SetIsCurrent(false);
  team->SetIsCurrent(true);
  mainTeam_.SetTeamID(team->ID());
  mainTeamChanged_.OnNext(std::move(team));
}

void Teams::ReplaceUnit(int slotID, UnitPtr afterUnit) {
  if (const TeamPtr team = FindCurrentTeam()) team->ReplaceUnit(slotID, std::move(afterUnit));
}

void Teams::Dispose() {
  lifetime_.End();
  changed_.Dispose();
}

void TeamsBridge::SetTeams(TeamsPtr teams) {
  teams_ = std::move(teams);
  // Stored before the event, so that a listener calling `TeamList` gets the new teams.
  teamsSet_.OnNext(teams_);
}

}  // namespace Vorlan::Domain::Team::Model
