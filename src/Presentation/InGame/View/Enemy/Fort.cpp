/*
 * Binds a fort to its model in one call, which fills the gauge, starts the damage texts, sets the
 * draw order and ties the object's end to the model's despawn.
 */
#include "Presentation/InGame/View/Enemy/Fort.h"

#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

using Service::InGameLayer;

VORLAN_COMPONENT(Fort);

void Fort::SetFort(Battle::IEnemyFort& fort) {
  model_ = &fort;
  hpGauge_->SetHp(fort.HP(), false);
  hpGauge_->SetOrderInLayer(InGameLayer::Unit);
  texts_->Follow(fort);
  fort.OnDespawned().Subscribe(lifetime_, [this] { Object().Destroy(); });
  for (Engine::Renderer& view : views_) view.SetSortingOrder(InGameLayer::Unit);
  if (collider2d_) collider2d_->SetSortingOrder(InGameLayer::EnemyTapCollider);
  const Vector2 at = Object().Position().XY();
  // Depth is worked out once from the height, so a fort moved later would keep its old depth.
  Object().SetPosition(Vector3::From(at, at.y * InGameLayer::Settings::ZOffset));
}

}  // namespace Vorlan::Presentation::InGame::View
