#pragma once

#include "Core/Enum.h"

namespace Vorlan::Engine {
class SceneObject;
}

namespace Vorlan::Presentation::InGame::Service {

/// The sorting orders that templates can ask for by name.
VORLAN_ENUM(InGameLayerType, Background, MostBackStageObject, StageObject, Unit, EnemyUnitGauge, AllyUnitGauge, Projectile,
            AllyPosition, AllyPositionTapCollider, AllyTapCollider, EnemyTapCollider, AllyPositionCost, MapEffect,
            BackOfSpecialSkillAnimUnit, SpecialSkillAnimUnit, FrontOfSpecialSkillAnimUnit);

/// The sorting order of everything on the battle field. Depth decides within one order, and a tap goes to the highest collider.
struct InGameLayer {
  static constexpr int Background = -1;
  static constexpr int MostBackStageObject = 0;
  static constexpr int StageObject = 2;
  static constexpr int Unit = 2;
  static constexpr int EnemyUnitGauge = 2;
  static constexpr int AllyUnitGauge = 3;
  static constexpr int Projectile = 4;
  static constexpr int SpecialSkillEffect = 4;
  static constexpr int BossSkillEffect = 4;
  static constexpr int DraggableUnit = 4;
  static constexpr int SpecialSkillRange = 4;
  static constexpr int AttackRange = 4;
  static constexpr int AllyPosition = 2;
  static constexpr int AllyPositionCost = 5;
  static constexpr int BackOfSpecialSkillAnimUnit = 6;
  static constexpr int SpecialSkillAnimUnit = 7;
  static constexpr int FrontOfSpecialSkillAnimUnit = 8;
  static constexpr int AllyPositionTapCollider = 20;
  static constexpr int AllyTapCollider = 10;
  static constexpr int EnemyTapCollider = 0;
  static constexpr int MapEffect = 30;

  struct Settings {
    /// The depth of a unit of height, and how much nearer a figure is than the ground that it stands on.
    static constexpr float ZOffset = 1;
  };

  /// 0 for a value outside the enumeration.
  static int GetLayer(InGameLayerType layer);
};

/// Gives every renderer of an object and below it, active or not, one sorting order.
void SetRendererLayer(Engine::SceneObject& object, int order);

}  // namespace Vorlan::Presentation::InGame::Service
