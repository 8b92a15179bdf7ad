/*
 * Team reads and updates go straight to the repository, while the unisons are worked out from the
 * team that the caller passes in, so a team that is still being edited and not yet stored can be
 * asked about too.
 */
#pragma once

#include "Data/Repository/Player/TeamRepository.h"
#include "Domain/Team/UseCase/TeamPorts.h"

namespace Vorlan::Service::Team {

namespace Model = Domain::Team::Model;

/// Serves the team screens, and works out a team's unisons.
class TeamService final : public Domain::Team::UseCase::ITeamService {
 public:
  explicit TeamService(Data::Repository::TeamRepository& teams) : teams_(teams) {}

  [[nodiscard]] Model::TeamsPtr RequestGetTeams() const override { return teams_.RequestGetTeams(); }
  void RequestUpdateTeam(Lifetime& lifetime, const Model::Team& team, Completion<> succeeded, Completion<> failed) override {
    teams_.RequestUpdateTeam(lifetime, team, succeeded, failed);
  }
  [[nodiscard]] std::vector<Domain::Unit::Model::UnisonUnits> RequestGetUnisonUnitsList(const Model::Team& team) const override;

 private:
  // Held by reference and not owned, so the repository must outlive the service.
  Data::Repository::TeamRepository& teams_;
};

}  // namespace Vorlan::Service::Team
