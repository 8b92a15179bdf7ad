#pragma once

#include <cstdint>

#include "Core/Callback.h"
#include "Data/Translation/Team.h"

namespace Vorlan::Data::Api::Connector {
class TeamApi;
}

namespace Vorlan::Data::Repository {

/// Reads the player's teams from their store, and saves one to the server as a whole.
class TeamRepository {
 public:
  TeamRepository(const Owned::Teams& stored, const Domain::User::Model::IMainTeam& mainTeam, Api::Connector::TeamApi& api,
                 const Translation::Team& teams)
      : stored_(stored), mainTeam_(mainTeam), api_(api), teams_(teams) {}

  [[nodiscard]] auto RequestGetTeams() const { return teams_.TranslateUserTeams(); }
  /// The main team, or else the first; null, with a warning, when there is none.
  [[nodiscard]] Domain::Team::Model::TeamPtr RequestGetCurrentTeam() const;
  void RequestUpdateTeam(Lifetime& lifetime, const Domain::Team::Model::Team& team, Completion<> succeeded, Completion<> failed);

  /// In percent; 0 for a team that is not stored.
  [[nodiscard]] int RequestTotalEventBonus(int teamId, int groupId) const;
  [[nodiscard]] int RequestUnitEventBonus(std::int64_t unitId, int groupId) const {
    return teams_.TranslateUnitEventBonus(unitId, groupId);
  }

 private:
  const Owned::Teams& stored_;
  const Domain::User::Model::IMainTeam& mainTeam_;
  Api::Connector::TeamApi& api_;
  const Translation::Team& teams_;
};

}  // namespace Vorlan::Data::Repository
