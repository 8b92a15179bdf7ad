/*
 * Translates battle events into modes, and modes into whether input is accepted. Verdicts and
 * skill starts write the mode; the input switch only listens to it.
 */
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::UseCase {

InGameStatusController::InGameStatusController(const IJudgement& judgement, const ISpecialSkillExecutor& specialSkills,
                                               IInGameModeStatus& status)
    : status_(status) {
  const auto follow = [this](const Stream<>& verdict, const char* name, InGameMode mode) {
    // Captures `name` and `mode` by value, because the subscription outlives this constructor's
    // locals.
    verdict.Subscribe(lifetime_, [this, name, mode] {
      Log::Info("{}", name);
      ChangeMode(mode);
    });
  };
  // Victory and defeat share one mode, so the mode alone does not tell who won.
  follow(judgement.OnVictory(), "Game Clear", InGameMode::End);
  follow(judgement.OnDefeat(), "Game Over", InGameMode::End);
  follow(judgement.OnContinue(), "Continue", InGameMode::Play);
  specialSkills.OnSkillEffectStart().Subscribe(lifetime_, [this] { ChangeMode(InGameMode::SpecialSkillEffectMovie); });
}

ChangeEnableGameInput::ChangeEnableGameInput(const IReadOnlyInGameModeStatus& status, IInputEnable& input) {
  status.Mode().Subscribe(lifetime_, [&input](InGameMode mode) { input.SetEnable(IsPlay(mode)); });
}

}  // namespace Vorlan::Domain::InGame::UseCase
