#pragma once

namespace Vorlan::Domain::User::Model {

/// Remembers which team the player takes into battle.
class IMainTeam {
 public:
  virtual ~IMainTeam() = default;
  [[nodiscard]] virtual int TeamID() const = 0;
  virtual void SetTeamID(int teamID) = 0;
};

}  // namespace Vorlan::Domain::User::Model
