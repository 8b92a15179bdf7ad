#pragma once

#include "Domain/Unit/Model/BattleValues.h"
#include "Domain/Unit/Model/ResourceId.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Template/Template.h"
#include "Presentation/Unit/View/UISkeletonUnit.h"

namespace Vorlan::Presentation::Unit::View {

/// Stands one figure on the object "viewPosition" at its own size, and shrinks it until it fits the object "viewRange" when
/// it is wider or higher than that; a smaller one keeps its size.
class UIUnitViewer final : public Engine::Component {
 public:
  void SetSkeleton(UISkeletonUnit& unit);
  void SetFort(UIFort& fort);
  /// Forgets the figure, which its maker destroys.
  void Reset();
  void UpdateView();

 private:
  void OnRectResized() override { UpdateView(); }
  void Stand(Engine::SceneObject& figure);
  void Fit(Engine::SceneObject& figure, Vector2 size);

  Engine::Ref<Engine::SceneObject> viewRange_{this, "viewRange"};
  Engine::Ref<Engine::SceneObject> viewPosition_{this, "viewPosition"};
  Engine::Handle<UISkeletonUnit> unit_;
  Engine::Handle<UIFort> fort_;
};

/// Loads the templates of figures from the downloadable content of `content`; the caller copies them. A missing one is only
/// logged.
struct UiUnitResourceLoader {
  using OnFinish = std::function<void(const Engine::TemplatePtr&)>;
  /// Given the address that failed.
  using OnFailed = std::function<void(const std::string&)>;

  static void LoadAllyUnitObjectTemplateAsync(Engine::ContentSystem& content, Lifetime& lifetime,
                                              Domain::Unit::Model::UnitType type, const Domain::Unit::Model::ResourceId& id,
                                              OnFinish onFinish, OnFailed onFailed = {});
  static void LoadEnemyObjectTemplateAsync(Engine::ContentSystem& content, Lifetime& lifetime,
                                           const Domain::Unit::Model::ResourceId& id,
                                           Domain::Unit::Model::GroundOrAir groundOrAir,
                                           Domain::Unit::Model::AttackActionType actionType, OnFinish onFinish,
                                           OnFailed onFailed = {});
};

}  // namespace Vorlan::Presentation::Unit::View
