#pragma once

#include <memory>
#include <vector>

#include "Domain/Team/Model/Team.h"
#include "Domain/User/Model/IMainTeam.h"

namespace Vorlan::Domain::Team::Model {

/// All teams of the player, one of them the main team. A menu fetches it when it opens and disposes it when it hides.
class Teams {
 public:
  Teams(std::vector<TeamPtr> teams, User::Model::IMainTeam& mainTeam);

  [[nodiscard]] const std::vector<TeamPtr>& Value() const { return teams_; }
  /// The first team when none is marked; null only when there are no teams.
  [[nodiscard]] TeamPtr FindCurrentTeam() const;
  /// Remembered on the device; the server is not told.
  void SetCurrentTeam(TeamPtr team);
  /// Edits the current team.
  void ReplaceUnit(int slotID, UnitPtr afterUnit);

  [[nodiscard]] Stream<TeamPtr> OnChange() const { return changed_; }
  [[nodiscard]] Stream<TeamPtr> OnChangeMainTeam() const { return mainTeamChanged_; }

  /// Stops `OnChange`. The teams themselves go on working.
  void Dispose();

 private:
  std::vector<TeamPtr> teams_;
  User::Model::IMainTeam& mainTeam_;
  Subject<TeamPtr> changed_;
  Subject<TeamPtr> mainTeamChanged_;
  Lifetime lifetime_;
};

using TeamsPtr = std::shared_ptr<Teams>;

/// Shares the teams now shown between the team and quest screens of one scene.
class TeamsBridge final : public IDisposable {
 public:
  /// Null until a menu has set it.
  [[nodiscard]] const TeamsPtr& TeamList() const { return teams_; }
  void SetTeams(TeamsPtr teams);
  [[nodiscard]] Stream<TeamsPtr> OnSetTeams() const { return teamsSet_; }

  void Dispose() override { teamsSet_.Dispose(); }

 private:
  TeamsPtr teams_;
  Subject<TeamsPtr> teamsSet_;
};

using ITeams = TeamsBridge;
using ITeamsObservable = const TeamsBridge;

}  // namespace Vorlan::Domain::Team::Model
