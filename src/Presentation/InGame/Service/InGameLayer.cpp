/*
 * Maps the named layers to sorting orders and applies an order to a whole object tree.
 */
#include "Presentation/InGame/Service/InGameLayer.h"

#include <array>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::Service {

int InGameLayer::GetLayer(InGameLayerType layer) {
  // Indexed by the enumeration's value, so the entries must stay in the order in which
  // `InGameLayerType` declares them: `AllyPosition` is value 7 and finds the eighth entry, order
  // 2. A name added in the middle of only one of the two lists would shift all the later ones.
  static constexpr std::array Orders{Background,
                                     MostBackStageObject,
                                     StageObject,
                                     Unit,
                                     EnemyUnitGauge,
                                     AllyUnitGauge,
                                     Projectile,
                                     AllyPosition,
                                     AllyPositionTapCollider,
                                     AllyTapCollider,
                                     EnemyTapCollider,
                                     AllyPositionCost,
                                     MapEffect,
                                     BackOfSpecialSkillAnimUnit,
                                     SpecialSkillAnimUnit,
                                     FrontOfSpecialSkillAnimUnit};
  // A negative value turns into a huge index here, so the single upper bound below catches it too.
  const auto index = static_cast<std::size_t>(layer);
  return index < Orders.size() ? Orders[index] : 0;
}

void SetRendererLayer(Engine::SceneObject& object, int order) {
  for (auto* renderer : object.GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include)) {
    renderer->SetSortingOrder(order);
  }
}

}  // namespace Vorlan::Presentation::InGame::Service
