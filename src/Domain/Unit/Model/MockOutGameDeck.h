#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Domain/Unit/Model/OutGameDeck.h"

namespace Vorlan::Domain::Unit::Model {

/// A fixed deck that lets a battle run without a player, a server or master data.
class MockOutGameDeck final : public IOutGameDeck {
 public:
  using MockOutGameDeckSlot = OutGameDeckSlot;
  class MockOutGameDeckUnit;

  /// `now` becomes the units' creation time.
  explicit MockOutGameDeck(DateTime now = SystemClock().Now());

  [[nodiscard]] int ID() const override { return 1; }
  /// The first six of the deck's nine units, without gadgets.
  [[nodiscard]] std::vector<OutGameDeckSlot> DeckSlots() const override;

 private:
  std::vector<std::shared_ptr<const IOutGameDeckUnit>> units_;
};

/// A deck unit made of given parts.
class MockOutGameDeck::MockOutGameDeckUnit final : public IOutGameDeckUnit {
 public:
  MockOutGameDeckUnit(IStatus status, Model::Profile profile, Model::Skills skills, Model::ClassStatus classStatus,
                      Model::Unisons unisons)
      : status_(std::move(status)),
        profile_(std::move(profile)),
        skills_(std::move(skills)),
        classStatus_(std::move(classStatus)),
        unisons_(std::move(unisons)) {}

  [[nodiscard]] const IStatus& Status() const { return status_; }
  [[nodiscard]] const IStatus& TotalStatus() const override { return status_; }
  [[nodiscard]] const Model::Profile& Profile() const override { return profile_; }
  [[nodiscard]] const Model::Skills& Skills() const override { return skills_; }
  [[nodiscard]] const Model::ClassStatus& ClassStatus() const override { return classStatus_; }
  [[nodiscard]] const Model::Unisons& Unisons() const override { return unisons_; }
  [[nodiscard]] int EventBonus() const override { return eventBonus_; }
  void SetEventBonus(int percent) { eventBonus_ = percent; }

 private:
  IStatus status_;
  Model::Profile profile_;
  Model::Skills skills_;
  Model::ClassStatus classStatus_;
  Model::Unisons unisons_;
  int eventBonus_ = 0;
};

/// Builds the units of debug decks from their numbers alone.
namespace MockOutGameDeckUnitCreator {

/// Times are milliseconds, lengths pixels, rates and speeds per ten thousand. The defaults are what the templates share.
struct Values {
  std::string UnitId = "1";
  int Level = 1;
  Model::UnitType UnitType = Model::UnitType::Melee;
  UnitAttribute Attribute = UnitAttribute::None;
  int Cost = 0;
  int ReSortieCoolTime = 10000;
  int BaseHP = 0;
  int AdditionalHP = 0;
  int BaseAttack = 0;
  int AdditionalAttack = 0;
  int PhysicsDefense = 0;
  int AdditionalPhysicsDefense = 0;
  int EnergyDefense = 0;
  int AdditionalEnergyDefense = 0;
  int AttackCount = 1;
  Model::AttackActionType AttackActionType = Model::AttackActionType::Melee;
  Model::AttackPowerType AttackPowerType = Model::AttackPowerType::Physical;
  int AttackCoolTime = 2000;
  int HitRange = 20;
  int AttackRange = 200;
  int SearchRange = 1000;
  int Speed = 10000;
  int BlockLevel = 0;
  int BlockRange = 0;
  int SpecialAttack = 5000;
  int CriticalRate = 0;
  int CriticalDamageRate = 10000;
  int RelocatePreparingTime = 1000;
  int RelocateCoolTime = 1000;
  int ClassId = 1;
  int ProjectileSpeed = 10000;
  Model::Unisons Unisons;
};

Values Melee();
Values Shooter();
Values Charger();
Values Healer();

std::shared_ptr<MockOutGameDeck::MockOutGameDeckUnit> Create(const Values& values, DateTime now = {});

}  // namespace MockOutGameDeckUnitCreator

}  // namespace Vorlan::Domain::Unit::Model
