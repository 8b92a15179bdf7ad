#pragma once

namespace Vorlan::Domain::InGame::Model {

/// How the tutorials bear on this battle.
class IInGameTutorialState {
 public:
  virtual ~IInGameTutorialState() = default;
  /// A tutorial guides the player through the battle.
  [[nodiscard]] virtual bool IsRunningTutorial() const = 0;
  /// A tutorial runs, but leaves this battle to the player.
  [[nodiscard]] virtual bool IsRunningFreeTutorial() const = 0;
  [[nodiscard]] virtual bool IsIntroTutorial() const = 0;
  [[nodiscard]] virtual int QuestId() const = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
