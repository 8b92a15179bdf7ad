#pragma once

#include "Core/DateTime.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Domain::InGame::UseCase {

/// The eight fully grown heroes that the player borrows for the introductory battle.
class TutorialDeckSetting final : public Model::ITutorialDeckSettable {
 public:
  TutorialDeckSetting(const Unit::UseCase::IUnitService& units, const IClock& clock) : units_(units), clock_(clock) {}

  /// Fails when the master data lack one of them, since the tutorial's steps name heroes by their slot.
  [[nodiscard]] std::vector<std::shared_ptr<const Unit::Model::IOutGameDeckUnit>> Get() const override;

 private:
  const Unit::UseCase::IUnitService& units_;
  const IClock& clock_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
