/*
 * Holds one figure at a time, a unit or a fort, and fits it into the view range. Setting a figure
 * drops the former one, puts the new one under the view position and measures it. A unit is fitted
 * again whenever it plays an animation, and either kind when the viewer's rectangle changes. The
 * loader below only builds the address of a figure's template and passes the callbacks on.
 */
#include "Presentation/Unit/View/UIUnitViewer.h"

#include <algorithm>

#include "Domain/Unit/Model/AssetPaths.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"

namespace Vorlan::Presentation::Unit::View {

using namespace Domain::Unit::Model;
using ZqLibrary::ContentDelivery::ObjectTemplateManager;

VORLAN_COMPONENT(UIUnitViewer);

void UIUnitViewer::SetSkeleton(UISkeletonUnit& unit) {
  // Comes first: it ends the subscription to the former unit and leaves at most one of the two
  // handles set.
  Reset();
  unit_ = unit;
  unit.OnPlay().Subscribe(lifetime_, [this] { UpdateView(); });
  Stand(unit.Object());
}

void UIUnitViewer::SetFort(UIFort& fort) {
  Reset();
  fort_ = fort;
  Stand(fort.Object());
}

void UIUnitViewer::Reset() {
  lifetime_.Clear();
  unit_ = nullptr;
  fort_ = nullptr;
}

void UIUnitViewer::Stand(Engine::SceneObject& figure) {
  figure.SetParent(viewPosition_.Get());
  // Back to full size before fitting, because `Fit` leaves the scale alone when the figure has
  // room.
  figure.SetLocalScale(1);
  figure.SetAnchoredPosition({});
  UpdateView();
}

void UIUnitViewer::UpdateView() {
  if (unit_) Fit(unit_->Object(), unit_->SkeletonDeltaSize());
  if (fort_) Fit(fort_->Object(), fort_->SizeDelta());
}

void UIUnitViewer::Fit(Engine::SceneObject& figure, Vector2 size) {
  const Vector2 range = viewRange_->Size();
  // A figure that fits keeps the scale it has; one that does not shrinks until it fits, and never grows.
  if (size.x <= range.x && size.y <= range.y) return;
  const auto fit = [](float length, float room) { return length > room ? std::max(room, 0.0F) / length : 1.0F; };
  // One scale for both axes keeps the proportions: 300 by 200 in a range of 150 by 150 gives 0.5
  // and 0.75, so 0.5 is taken. It replaces the former scale and is not multiplied with it.
  const float scale = std::min({1.0F, fit(size.x, range.x), fit(size.y, range.y)});
  figure.SetLocalScale({scale, scale, 1});
}

void UiUnitResourceLoader::LoadAllyUnitObjectTemplateAsync(Engine::ContentSystem& content, Lifetime& lifetime, UnitType type,
                                                           const ResourceId& id, OnFinish onFinish, OnFailed onFailed) {
  ObjectTemplateManager::GetAsync(content, lifetime, AssetPaths::AllyFigure(AssetPaths::FigureUse::UI, {id, type}), 0,
                                  std::move(onFinish), std::move(onFailed));
}

void UiUnitResourceLoader::LoadEnemyObjectTemplateAsync(Engine::ContentSystem& content, Lifetime& lifetime, const ResourceId& id,
                                                        GroundOrAir groundOrAir, AttackActionType actionType, OnFinish onFinish,
                                                        OnFailed onFailed) {
  const std::string path = AssetPaths::EnemyFigure(AssetPaths::FigureUse::UI, {id, groundOrAir, actionType});
  ObjectTemplateManager::GetAsync(content, lifetime, path, 0, std::move(onFinish), std::move(onFailed));
}

}  // namespace Vorlan::Presentation::Unit::View
