/*
 * Hides the firing unit once its movie is over, runs the skill in its own mode, then returns the
 * battle to Play and shows the unit again.
 */
#include "Presentation/InGame/Presenter/SpecialSkillPresenter.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"

namespace Vorlan::Presentation::InGame::Presenter {

void SpecialSkillPresenter::SpecialMovieCompleted(const Battle::SpecialSkillRequest& request) {
  if (request.Unit) request.Unit->RequestInvisibleRenderer();
}

void SpecialSkillPresenter::EffectExecute(const Battle::SpecialSkillRequest& /*request*/) {
  inGameStatusController_.ChangeMode(Battle::InGameMode::SpecialSkillEffect);
  // Runs after the mode change, so whatever it sets off already finds SpecialSkillEffect.
  specialSkillExecutor_.Execute();
}

void SpecialSkillPresenter::OnEndDirection(const Battle::SpecialSkillRequest& request) {
  inGameStatusController_.ChangeMode(Battle::InGameMode::Play);
  if (request.Unit) request.Unit->RequestVisibleRenderer();
}

}  // namespace Vorlan::Presentation::InGame::Presenter
