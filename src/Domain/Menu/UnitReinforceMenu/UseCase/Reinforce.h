#pragma once

#include <cstdint>
#include <functional>

#include "Domain/Menu/UnitReinforceMenu/UseCase/ReinforcePorts.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase {

/// Changes the pick of experience items with `Operation` of the model, and redraws the tab. `Fixed` follow `Do`'s own arguments.
template <auto Operation, auto... Fixed>
class ItemPick {
 public:
  ItemPick(Model::IUnitLevelUp& model, IUnitLevelUpRenderable& tab) : model_(model), tab_(tab) {}

  void Do(auto... arguments) {
    std::invoke(Operation, model_, arguments..., Fixed...);
    tab_.UpdateView();
  }

 private:
  Model::IUnitLevelUp& model_;
  IUnitLevelUpRenderable& tab_;
};

/// `Do(itemId)`.
using UnitLevelUpItemAdd = ItemPick<&Model::UnitLevelUp::AddItem, 1>;
using UnitLevelUpItemRemove = ItemPick<&Model::UnitLevelUp::RemoveItem, 1>;
using UnitLevelUpItemMax = ItemPick<&Model::UnitLevelUp::MaxItem>;
/// `Do()`.
using UnitLevelUpItemAutoSelect = ItemPick<&Model::UnitLevelUp::AutoItems>;
using UnitLevelUpItemSelectReset = ItemPick<&Model::UnitLevelUp::ResetItems>;

/// Base of the three reinforcements. Each asks the server, lets its tab celebrate, and then reloads the menu with the unit as the
/// server left it. A failed request changes nothing.
template <class TabModel, class Tab>
class Reinforcement : public Subscriber {
 public:
  Reinforcement(TabModel& model, Tab& tab, IUnitReinforceRenderable& screen, IUnitReinforceService& service,
                const Unit::UseCase::IUnitService& units)
      : model_(model), tab_(tab), screen_(screen), service_(service), units_(units) {}

 protected:
  /// The end of a celebration, which calls `show` with the reinforced unit. The tab may outlive this use case.
  Completion<> Finish(std::int64_t unitId, Completion<Model::UnitPtr> show) {
    return lifetime_.Guard([this, unitId, show = std::move(show)] {
      if (const Model::UnitPtr unit = units_.RequestGetUserUnit(unitId)) show(unit);
    });
  }

  TabModel& model_;
  Tab& tab_;
  IUnitReinforceRenderable& screen_;
  IUnitReinforceService& service_;

 private:
  const Unit::UseCase::IUnitService& units_;
};

struct UnitLevelUp final : Reinforcement<Model::IUnitLevelUp, IUnitLevelUpRenderable> {
  using Reinforcement::Reinforcement;
  void Do();
};

struct SkillLevelUp final : Reinforcement<Model::ISkillLevelUp, ISkillLevelUpRenderable> {
  using Reinforcement::Reinforcement;
  /// Sends nothing for a skill at its highest level.
  void Do();
  static constexpr int GetSlotNum(int skillIndex) { return skillIndex + 1; }
};

struct ClassLevelUp final : Reinforcement<Model::IClassLevelUp, IClassLevelUpRenderable> {
  using Reinforcement::Reinforcement;
  void Do();
};

using IUnitLevelUpItemAdd = UnitLevelUpItemAdd;
using IUnitLevelUpItemRemove = UnitLevelUpItemRemove;
using IUnitLevelUpItemMax = UnitLevelUpItemMax;
using IUnitLevelUpItemAutoSelect = UnitLevelUpItemAutoSelect;
using IUnitLevelUpItemSelectReset = UnitLevelUpItemSelectReset;
using IUnitLevelUp = UnitLevelUp;
using ISkillLevelUp = SkillLevelUp;
using IClassLevelUp = ClassLevelUp;

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase
