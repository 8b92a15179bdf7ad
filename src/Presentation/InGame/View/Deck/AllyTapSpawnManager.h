#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Presentation/InGame/Presenter/InGameInput.h"
#include "Presentation/InGame/View/Deck/DeckView.h"

namespace Vorlan::Presentation::InGame::View {

/// Places a hero in two taps: a short tap on its deck icon chooses it, and the next tap on the field places it on the point
/// tapped, or else gives up; in a guided battle only a tap that places it ends the choice. Time stands still meanwhile.
class AllyTapSpawnManager final : public Engine::Component {
 public:
  /// Taps on the field sooner than this after the choice are not taken, so that the tap that chose never places.
  static constexpr float ActivationTime = 0.2F;

  struct Services {
    Battle::IAllyTapSpawn& allyTapSpawn;
    const Presenter::IInGameInputManager& input;
    const Domain::InGame::UseCase::IInGameStatusController& status;
    const Battle::IInGameTutorialState& tutorialState;
    App::Sound::ISoundPlayer& sounds;
    const IDeckView& deck;
  };

  void Construct(const Services& services);

  [[nodiscard]] Stream<SpawnRequestForm> OnPlaceToPosition() const { return onPlaceToPosition_; }
  [[nodiscard]] Stream<const Battle::IDeckUnit*> OnSelectModeStarted() const { return onSelectModeStarted_; }
  [[nodiscard]] Stream<const Battle::IDeckUnit*> OnSelectModeEnded() const { return onSelectModeEnded_; }
  [[nodiscard]] bool IsInSelectMode() const { return deckUnit_ != nullptr; }
  [[nodiscard]] bool CanTap() const { return elapsedTime_ >= ActivationTime; }

 private:
  void Start() override;
  void Update() override;
  void StartSelectMode(const Battle::IDeckUnit& deckUnit);
  void EndSelectMode(const Engine::PointerEvent& click);
  void CancelSelectMode();

  std::optional<Services> use_;
  Subject<SpawnRequestForm> onPlaceToPosition_;
  Subject<const Battle::IDeckUnit*> onSelectModeStarted_;
  Subject<const Battle::IDeckUnit*> onSelectModeEnded_;
  const Battle::IDeckUnit* deckUnit_ = nullptr;
  float elapsedTime_ = 0;
};

}  // namespace Vorlan::Presentation::InGame::View
