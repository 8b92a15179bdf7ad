#pragma once

#include <cstdint>
#include <string>

#include "App/ScrollRect/ItemList.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Unit::Model {

/// One row of a unit selection list.
struct ListUnit {
  UnitPtr UnitData;
  bool IsSelect = false;
  bool IsRemove = false;
};

using ListUnits = App::ScrollRect::ItemList<ListUnit>;

/// A unit that the player has just obtained, for the notice that announces it.
struct NewUnit {
  UnitPtr Unit;
  std::string SerifText;
  bool IsNew = true;
};

/// The outcome of one level-up request.
struct LevelUpResult {
  std::int64_t UnitId = 0;
  int BeforeLevel = 0;
  int AfterLevel = 0;
  int BeforeExp = 0;
  int AfterExp = 0;
};

/// The awakening stones that a unit received and what they did. The rates are the fill of the gauge to the next level.
struct UnitAwakingLevelUp {
  UnitPtr Unit;
  int AcquiredStone = 0;
  int BeforeLevel = 0;
  int AfterLevel = 0;
  float BeforeRate = 0;
  float AfterRate = 0;
};

/// Surplus awakening stones of a unit, turned into unit coins.
struct UnitAwakingConvertItem {
  UnitPtr Unit;
  int UnitRarityItemAmount = 0;
  Item::Model::Reward Reward;
};

using INewUnit = NewUnit;
using IUnitAwakingLevelUp = UnitAwakingLevelUp;
using IUnitAwakingConvertItem = UnitAwakingConvertItem;

}  // namespace Vorlan::Domain::Unit::Model
