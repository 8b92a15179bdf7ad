#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "App/Modal/Parameters.h"
#include "Core/Callback.h"
#include "Domain/Menu/UnitReinforceMenu/Model/ClassLevelUp.h"
#include "Domain/Menu/UnitReinforceMenu/Model/SkillLevelUp.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitLevelUp.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {

/// Opens the question whether to use the picked experience items.
struct ModalUnitLevelUpConfirmParameters final : App::Modal::ClosableParameters {
  ModalUnitLevelUpConfirmParameters(UnitLevelUpItemList useItems, std::function<void()> onReinforce)
      : UseItems(std::move(useItems)), OnReinforce(std::move(onReinforce)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/UnitReinforceMenu/ModalUnitItemUseConfirm"; }

  void Reinforce() const { CallIfPresent(OnReinforce); }

  const UnitLevelUpItemList UseItems;
  /// Guard it with its owner's lifetime, since a modal can outlive its menu.
  const std::function<void()> OnReinforce;
};
using IModalUnitLevelUpConfirmParameters = ModalUnitLevelUpConfirmParameters;

/// Base of the confirmations that publish the player's yes.
class ReinforceConfirmParameters : public App::Modal::ClosableParameters {
 public:
  [[nodiscard]] Stream<> OnReinforce() const { return confirmed_; }
  void Reinforce() { confirmed_.OnNext(); }

 private:
  Subject<> confirmed_;
};

/// Opens the question whether to pay for the next class level.
struct ModalClassLevelUpConfirmParameters final : ReinforceConfirmParameters {
  ModalClassLevelUpConfirmParameters(std::uint64_t coin, Model::UnitClass next, Unit::Model::ClassFeatures features)
      : Coin(coin), UnitClass(std::move(next)), ClassFeatures(std::move(features)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/UnitReinforceMenu/ModalClassItemUseConfirm"; }

  /// What the player owns.
  const std::uint64_t Coin;
  const Model::UnitClass UnitClass;
  const Unit::Model::ClassFeatures ClassFeatures;
};
using IModalClassLevelUpConfirmParameters = ModalClassLevelUpConfirmParameters;

/// Opens the question whether to pay for the next skill level. The menu's container owns one, which is filled before each
/// opening.
class ModalSkillLevelUpConfirmParameters final : public ReinforceConfirmParameters,
                                                 public std::enable_shared_from_this<ModalSkillLevelUpConfirmParameters> {
 public:
  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/UnitReinforceMenu/ModalSkillItemUseConfirm"; }

  /// What the player owns.
  [[nodiscard]] std::uint64_t Coin() const { return coin_; }
  void SetCoin(std::uint64_t coin) { coin_ = coin; }
  [[nodiscard]] int SkillMaxLevel() const { return maxLevel_; }
  void SetMaxLevel(int level) { maxLevel_ = level; }
  [[nodiscard]] const Model::UnitSkill& UnitSkill() const { return cost_; }
  void SetUnitSkill(Model::UnitSkill cost) { cost_ = std::move(cost); }
  [[nodiscard]] const Unit::Model::Skill& Skill() const { return skill_; }
  [[nodiscard]] const Unit::Model::Skill& NextSkill() const { return nextSkill_; }
  void SetSkill(Unit::Model::Skill skill, Unit::Model::Skill nextSkill) {
    skill_ = std::move(skill);
    nextSkill_ = std::move(nextSkill);
  }

 private:
  std::uint64_t coin_ = 0;
  int maxLevel_ = 0;
  Model::UnitSkill cost_;
  Unit::Model::Skill skill_;
  Unit::Model::Skill nextSkill_;
};
using IModalSkillLevelUpConfirmParameters = ModalSkillLevelUpConfirmParameters;

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model
