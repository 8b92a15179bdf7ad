/*
 * Goes to the preference store on each call and keeps no copy, so the team id reads as 1 until one
 * has been stored.
 */
#pragma once

#include "Domain/User/Model/IMainTeam.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::User::Model {

/// Keeps the main team's id on the device.
class MainTeam final : public IMainTeam {
 public:
  explicit MainTeam(Engine::Preferences& store) : store_(store) {}

  [[nodiscard]] int TeamID() const override { return store_.GetInt(Key, FirstTeamID); }

  void SetTeamID(int teamID) override {
    store_.SetInt(Key, teamID);
    // Flushes at once, so the caller need not save.
    store_.Save();
  }

 private:
  static constexpr const char* Key = "MAIN_TEAM_ID";
  static constexpr int FirstTeamID = 1;

  Engine::Preferences& store_;
};

}  // namespace Vorlan::Domain::User::Model
