/*
 * Sends the player's reinforcement requests to the server and, once one succeeds, hands the tab a
 * celebration to play. Each `Do` passes a `show` callback through `Finish`, which reloads the unit
 * when the celebration ends and gives it to `show`, so the views change only after the
 * presentation. A failed request is only logged and leaves model and views as they were.
 */
#include "Domain/Menu/UnitReinforceMenu/UseCase/Reinforce.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase {

void UnitLevelUp::Do() {
  IUnitReinforceService::ItemCounts useItems;
  for (const auto& item : model_.UnitLevelUpItems()) {
    if (item->UseAmount > 0) useItems.Set(item->Item->ItemID(), item->UseAmount);
  }
  const auto show = [this](const Model::UnitPtr& unit) {
    screen_.UpdateUnit(unit);
    tab_.UpdateView();
  };
  const auto celebrate = [this, show](const Unit::Model::LevelUpResult& result) {
    tab_.LevelUp(model_, result.BeforeLevel < result.AfterLevel, Finish(result.UnitId, show));
  };
  service_.RequestLevelUp(lifetime_, model_.Unit()->Profile().UnitID, useItems, celebrate,
                          [] { Log::Info("Failed to level up"); });
}

void SkillLevelUp::Do() {
  const auto next = model_.SelectSkill();
  // Without a next level there is nothing to ask for, so this returns before any request.
  if (!next) return Log::Warning("The skill has no further level.");
  const std::int64_t unitId = model_.Unit()->Profile().UnitID;
  const auto show = [this](const Model::UnitPtr& unit) {
    screen_.UpdateUnit(unit);
    tab_.UpdateView();
  };
  service_.RequestSkillLevelUp(
      lifetime_, unitId, next->Level, GetSlotNum(model_.SelectSkillIndex()),
      [this, unitId, show] { tab_.LevelUp(Finish(unitId, show)); }, [] { Log::Info("Failed to skill level up"); });
}

void ClassLevelUp::Do() {
  const std::int64_t unitId = model_.Unit()->Profile().UnitID;
  const auto show = [this](const Model::UnitPtr& unit) {
    // The model steps up only here, after `NextLevel()` went into the request and before the
    // screen and tab redraw.
    model_.LevelUp();
    screen_.UpdateUnit(unit);
    tab_.SetUnit(unit);
  };
  service_.RequestClassLevelUp(
      lifetime_, unitId, model_.NextLevel(), [this, unitId, show] { tab_.LevelUp(Finish(unitId, show)); },
      [] { Log::Info("Failed to class level up"); });
}

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase
