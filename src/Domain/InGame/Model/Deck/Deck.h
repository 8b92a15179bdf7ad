#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/InGame/Model/Deck/CostPaid.h"
#include "Domain/InGame/Model/Deck/Status.h"
#include "Domain/InGame/Model/Flow/Countdown.h"
#include "Domain/InGame/Model/Fwd.h"

namespace Vorlan::Domain::InGame::Model {

using EquippedGadget = Unit::Model::OutGameDeckGadget;

/// One hero of the battle's deck, on the field or not: its values, its sortie cost and its re-sortie cool time.
class DeckUnit {
 public:
  DeckUnit(const IInGameTime& time, const Unit::Model::IOutGameDeckSlot& slot, InDeckIndex index);

  [[nodiscard]] InDeckIndex Index() const { return index_; }
  [[nodiscard]] const AllyUnitId& UnitId() const { return status_.UnitId; }
  [[nodiscard]] const Model::ResourceId& ResourceId() const { return resourceId_; }
  [[nodiscard]] const std::string& UnitName() const { return unitName_; }
  [[nodiscard]] Model::AttackActionType AttackActionType() const { return status_.AttackActionType; }
  [[nodiscard]] Model::UnitType UnitType() const { return status_.UnitType; }
  [[nodiscard]] Model::UnitAttribute UnitAttribute() const { return status_.Attribute; }
  [[nodiscard]] const ICostPaid& Cost() const { return cost_; }
  [[nodiscard]] const ReactiveProperty<Model::CoolTime>& CoolTime() const { return coolTime_.Property(); }
  [[nodiscard]] const Model::Status& Status() const { return status_; }
  [[nodiscard]] const std::vector<EquippedGadget>& EquippedGadgets() const { return equippedGadgets_; }
  [[nodiscard]] const Unit::Model::Unisons& Unisons() const { return unisons_; }

  /// Fails while the cool time is still running.
  void StartCoolTime() { coolTime_.Start(); }
  void IncrementWithdrawalCount() { cost_ = cost_.IncrementWithdrawalCount(); }

 private:
  InDeckIndex index_;
  Model::ResourceId resourceId_;
  std::string unitName_;
  Model::Status status_;
  SortieCost cost_;
  std::vector<EquippedGadget> equippedGadgets_;
  Unit::Model::Unisons unisons_;
  Countdown coolTime_;
};
using IDeckUnit = DeckUnit;

/// The battle's copy of the chosen team.
class IDeck {
 public:
  virtual ~IDeck() = default;
  [[nodiscard]] virtual const std::vector<std::unique_ptr<DeckUnit>>& DeckUnits() const = 0;
  /// Null for an index outside the deck.
  [[nodiscard]] virtual DeckUnit* Get(InDeckIndex index) const = 0;
};

/// Numbers the slots from 0 in their order. One per battle.
class Deck : public IDeck {
 public:
  Deck(const IInGameTime& time, const std::vector<Unit::Model::IOutGameDeckSlot>& deckSlots);

  [[nodiscard]] const std::vector<std::unique_ptr<DeckUnit>>& DeckUnits() const override { return units_; }
  [[nodiscard]] DeckUnit* Get(InDeckIndex index) const override;

 private:
  std::vector<std::unique_ptr<DeckUnit>> units_;
};

class ITutorialDeckSettable {
 public:
  virtual ~ITutorialDeckSettable() = default;
  [[nodiscard]] virtual std::vector<std::shared_ptr<const Unit::Model::IOutGameDeckUnit>> Get() const = 0;
};

/// The fixed heroes of the introductory battle, without gadgets.
class TutorialDeck final : public Deck {
 public:
  TutorialDeck(const IInGameTime& time, const ITutorialDeckSettable& setting);
};

}  // namespace Vorlan::Domain::InGame::Model
