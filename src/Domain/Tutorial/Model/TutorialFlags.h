#pragma once

#include "Core/Enum.h"
#include "Domain/User/Model/UserTutorials.h"

namespace Vorlan::Domain::Tutorial::Model {

/// The lessons whose completion the server records, by its ids.
VORLAN_ENUM(TutorialManagementID, FirstTeamSetting = 1, FirstBattle, AutoBattle, UnitReinforce, SecondBattle, ThirdBattle,
            FourthBattle, VorlanStrondSelect, SkillReinforce, ClassReinforce, SubSkillEquip, AttachmentEquip, PanelMission);

/// How far the tutorials are, for the rest of the game.
class IReadTutorialFlags {
 public:
  virtual ~IReadTutorialFlags() = default;
  [[nodiscard]] virtual bool IsSummaryTutorialFinish() const = 0;
  /// The hero selection ends the first-run tutorial.
  [[nodiscard]] virtual bool IsVorlanStrondSelectFinish() const = 0;
  [[nodiscard]] virtual bool IsRunningTutorial() const = 0;
  [[nodiscard]] virtual bool IsRunningAdditionalTutorial() const = 0;
};

/// The flags as the tutorial runners see them.
class IWriteTutorialFlags : public IReadTutorialFlags {
 public:
  virtual void SetRunningTutorial(bool isRunning) = 0;
  virtual void SetRunningAdditionalTutorial(bool isRunning) = 0;
};

/// Reads what is finished from the server's records, and keeps what is running in memory.
class TutorialFlags final : public IWriteTutorialFlags {
 public:
  explicit TutorialFlags(const User::Model::UserTutorials& completed) : completed_(completed) {}

  [[nodiscard]] bool IsSummaryTutorialFinish() const override { return IsCompleted(TutorialManagementID::FirstTeamSetting); }
  [[nodiscard]] bool IsVorlanStrondSelectFinish() const override { return IsCompleted(TutorialManagementID::VorlanStrondSelect); }
  [[nodiscard]] bool IsRunningTutorial() const override { return isRunning_; }
  [[nodiscard]] bool IsRunningAdditionalTutorial() const override { return isRunningAdditional_; }
  void SetRunningTutorial(bool isRunning) override { isRunning_ = isRunning; }
  void SetRunningAdditionalTutorial(bool isRunning) override { isRunningAdditional_ = isRunning; }

 private:
  [[nodiscard]] bool IsCompleted(TutorialManagementID id) const { return completed_.TutorialIds.Contains(ToNumber(id)); }

  const User::Model::UserTutorials& completed_;
  bool isRunning_ = false;
  bool isRunningAdditional_ = false;
};

}  // namespace Vorlan::Domain::Tutorial::Model
