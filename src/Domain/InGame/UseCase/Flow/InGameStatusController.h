#pragma once

#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/UseCase/BattleSystem.h"
#include "Domain/InGame/UseCase/Skill/SpecialSkillExecutor.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Owns the battle's mode. It follows the judgement and the start of a special skill by itself; the presenters make the other
/// changes.
class InGameStatusController final : public Subscriber, public IInitializable {
 public:
  InGameStatusController(const IJudgement& judgement, const ISpecialSkillExecutor& specialSkills, IInGameModeStatus& status);

  /// Announces the first mode once more, now that the whole scene listens.
  void Initialize() override { status_.SetValueAndForceNotify(InGameMode::StartAnimation); }

  [[nodiscard]] const ReactiveProperty<InGameMode>& Mode() const { return status_.Mode(); }
  void ChangeMode(InGameMode mode) { status_.ChangeMode(mode); }

 private:
  IInGameModeStatus& status_;
};
using IInGameStatusController = InGameStatusController;

/// Keeps the player's input on exactly while the battle is played.
class ChangeEnableGameInput final : public Subscriber {
 public:
  ChangeEnableGameInput(const IReadOnlyInGameModeStatus& status, IInputEnable& input);
};

}  // namespace Vorlan::Domain::InGame::UseCase
