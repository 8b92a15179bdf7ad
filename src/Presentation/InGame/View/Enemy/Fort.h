#pragma once

#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Input/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"
#include "Presentation/InGame/View/HpGauge.h"
#include "Presentation/InGame/View/Text/ReceivedDamageTextSpawner.h"

namespace Vorlan::Presentation::InGame::View {

/// An enemy fort on the field. It goes with its model.
class Fort final : public Engine::Component, public Presenter::IEnemyFort, public Presenter::IHasCenterPoint {
 public:
  /// Call it once.
  void SetFort(Battle::IEnemyFort& fort);

  [[nodiscard]] Battle::IEnemyFort& Model() const override { return *model_; }
  /// Whether it has been given its model yet.
  [[nodiscard]] bool IsBound() const { return model_ != nullptr; }
  [[nodiscard]] Engine::SceneObject& CenterPoint() const override { return *centerPoint_; }

 private:
  Engine::Ref<HpGauge> hpGauge_{this, "hpGauge"};
  Engine::Ref<Engine::SceneObject> centerPoint_{this, "center"};
  Engine::Ref<ReceivedDamageTextSpawner> texts_{this, "texts"};
  /// Its drawing, and its tap target.
  Engine::RefList<Engine::Renderer> views_{this, "views"};
  Engine::OptionalRef<Engine::Collider> collider2d_{this, "collider2d"};
  Battle::IEnemyFort* model_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::View
