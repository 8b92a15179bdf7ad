#include "Presentation/InGame/View/Deck/AllyTapSpawnManager.h"

#include "Presentation/InGame/Presenter/ViewPorts.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(AllyTapSpawnManager);

void AllyTapSpawnManager::Construct(const Services& services) {
  use_.emplace(services);
  services.input.OnClickAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent& click) {
    if (IsInSelectMode() && CanTap()) EndSelectMode(click);
  });
  services.status.Mode().Subscribe(lifetime_, [this](Battle::InGameMode mode) {
    if (IsInSelectMode() && (mode == Battle::InGameMode::Pause || mode == Battle::InGameMode::End)) CancelSelectMode();
  });
}

// The icons are made as the deck is injected, which may come after this.
void AllyTapSpawnManager::Start() {
  for (DraggableAllyIcon* icon : use_->deck.DeckUnits()) {
    icon->OnTapSpawnStart().Subscribe(lifetime_, [this, icon] {
      if (!IsInSelectMode() && icon->DeckUnit()) StartSelectMode(*icon->DeckUnit());
    });
  }
}

void AllyTapSpawnManager::Update() {
  if (IsInSelectMode()) elapsedTime_ += Loop().DeltaTime();
}

void AllyTapSpawnManager::StartSelectMode(const Battle::IDeckUnit& deckUnit) {
  deckUnit_ = &deckUnit;
  elapsedTime_ = 0;
  onSelectModeStarted_.OnNext(deckUnit_);
  use_->allyTapSpawn.StartSelectMode();
  use_->sounds.PlaySe(App::Sound::Se::BattleUnitCellSelect);
}

void AllyTapSpawnManager::EndSelectMode(const Engine::PointerEvent& click) {
  const AllyPositionBase* point = Presenter::TryGetComponentInParent<AllyPositionBase>(click.hit.object.Get());
  const bool places = point && point->IsPlaceable(deckUnit_->AttackActionType());
  // A guided battle's lesson holds the input while it points at the point to tap, so a hero let go there could not be chosen
  // again: a tap that cannot place it leaves it chosen.
  if (!places && use_->tutorialState.IsRunningTutorial()) return;
  const Battle::IDeckUnit* chosen = std::exchange(deckUnit_, nullptr);
  onSelectModeEnded_.OnNext(chosen);
  if (places) onPlaceToPosition_.OnNext({chosen, point->GetModel()->Id()});
  use_->allyTapSpawn.EndSelectMode();
}

void AllyTapSpawnManager::CancelSelectMode() {
  const Battle::IDeckUnit* chosen = std::exchange(deckUnit_, nullptr);
  onSelectModeEnded_.OnNext(chosen);
  use_->allyTapSpawn.EndSelectMode();
}

}  // namespace Vorlan::Presentation::InGame::View
