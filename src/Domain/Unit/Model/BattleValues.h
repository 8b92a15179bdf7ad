#pragma once

#include "Domain/InGame/Model/Value/PartRate.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"

// The value types and enumerations that units share with the battle.
namespace Vorlan::Domain::Unit::Model {

using InGame::Model::AdditionalAttackType;
using InGame::Model::AttackActionType;
using InGame::Model::AttackPowerType;
using InGame::Model::ClassType;
using InGame::Model::GroundOrAir;
using InGame::Model::PartRate;
using InGame::Model::TimeUnit;
using InGame::Model::UnitAttribute;
using InGame::Model::UnitType;

/// A duration of master data.
constexpr TimeUnit MasterTime(int milliseconds) { return TimeUnit::CreateMilliseconds(static_cast<float>(milliseconds)); }

/// A rate of master data.
constexpr PartRate MasterRate(int perTenThousand) { return PartRate::CreateTenThousand(static_cast<float>(perTenThousand)); }

}  // namespace Vorlan::Domain::Unit::Model
