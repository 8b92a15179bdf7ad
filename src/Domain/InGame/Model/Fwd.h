#pragma once

namespace Vorlan::inline Core {
class IRandom;
}  // namespace Vorlan::inline Core

// Forward declarations of the battle's units and their statuses, which all refer to one another.

namespace Vorlan::Domain::InGame::Model {

/// The battle's one source of chance.
using IRandomModule = IRandom;

class IInGameTime;
class ISpawnedUnitList;
class ISpawnedHistoryUnitList;

class IAllyUnit;
class IAllyCharger;
class IAttackable;
class IAutoSkillDetector;
class IDamageable;
class IEndConditionCountDetector;
class IEnemyDamageable;
class IEnemyFort;
class IEnemyUnit;
class ISkillEffectable;
class IUnitAttackStatus;

class BodyArea;
class CriticalStatus;
struct DamageRequests;

// What has a single implementation and is read on every tick is a concrete class under its contract's name.
class GameHp;
class UnitAttackAreaStatus;
class UnitDamageStatus;
class UnitBlockStatus;
class UnitSpeedStatus;
class AllyPlacement;
class EnemyPlacement;
class EnemyMoveStatus;
class EnemySpawnOrder;
struct UnitDirections;
using IGameHp = GameHp;
using IUnitAttackAreaStatus = UnitAttackAreaStatus;
using IUnitDamageStatus = UnitDamageStatus;
using IUnitBlockStatus = UnitBlockStatus;
using IUnitSpeedStatus = UnitSpeedStatus;
using IAllyPlacement = AllyPlacement;
using IEnemyPlacement = EnemyPlacement;
using IEnemyMoveStatus = EnemyMoveStatus;
using IEnemySpawnOrder = EnemySpawnOrder;

}  // namespace Vorlan::Domain::InGame::Model
