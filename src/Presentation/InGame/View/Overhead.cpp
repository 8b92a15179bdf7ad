/*
 * Keeps the bars and icons over a unit clear of panels that cover the top of the field. After each
 * frame's updates, Place works out a drop for the whole and a shift for the icons, and LateUpdate
 * applies them only when they differ from the last ones. Place measures from the home positions
 * taken in Awake, with the current drop and shift subtracted out, so its own result does not feed
 * back into the next frame.
 */
#include "Presentation/InGame/View/Overhead.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(Overhead);

void Overhead::Awake() {
  home_ = Object().LocalPosition();
  if (icons_) iconsHome_ = icons_->LocalPosition();
}

void Overhead::LateUpdate() {
  const Placing placing = Place();
  if (placing == Placing{drop_, shift_}) return;
  drop_ = placing.drop;
  shift_ = placing.shift;
  // Both return home first, or the new offsets would add to the old ones.
  Object().SetLocalPosition(home_);
  if (icons_) icons_->SetLocalPosition(iconsHome_);
  if (drop_ != 0) {
    const Vector3 at = Object().Position();
    Object().SetPosition({at.x, at.y - drop_, at.z});
  }
  if (icons_ && shift_ != Vector2{}) {
    // Read after the drop, so icons that are below this object in the hierarchy keep the drop and
    // get the shift on top.
    const Vector3 at = icons_->Position();
    icons_->SetPosition({at.x + shift_.x, at.y + shift_.y, at.z});
  }
}

Overhead::Placing Overhead::Place() const {
  const Engine::Camera* camera = nullptr;
  std::vector<Rect> reaches;
  for (const IFieldCover* cover : covers_) {
    const auto covered = cover->CoveredRect();
    if (!covered) continue;
    if (!camera) camera = Engine::Camera::Main();
    if (!camera) return {};
    const Rect rect = camera->WorldToScreen().Inverse().Bounds(*covered);
    // The cover is extended downward by the gap while its top stays put. With a lower edge at 5
    // and a gap of 0.04, it reaches down to 4.96, and bars whose top is at 5.2 must drop by 0.24.
    reaches.push_back({rect.x, rect.y - *gap_, rect.width, rect.height + *gap_});
  }
  if (reaches.empty()) return {};
  const auto dropFor = [&reaches](const Rect& shown) {
    float drop = 0;
    for (const Rect& reach : reaches) {
      if (shown.Overlaps(reach)) drop = std::max(drop, shown.Max().y - reach.y);
    }
    return drop;
  };

  // Measured at their own places, so that nothing creeps or shakes from frame to frame.
  const float down = HomeInWorld().y - Object().Position().y;
  const auto atHome = [down](std::optional<Rect> rect, Vector2 shift = {}) {
    // Undoes the present displacement: the drop is added back to the height, and the icons' shift
    // is taken off.
    if (rect) *rect = {rect->x - shift.x, rect->y + down - shift.y, rect->width, rect->height};
    return rect;
  };
  const std::optional<Rect> rest = atHome(ShownBounds(Object(), icons_ ? &*icons_ : nullptr));
  const bool hasIcons = icons_ && icons_->ActiveInHierarchy();
  const std::optional<Rect> icons = hasIcons ? atHome(ShownBounds(*icons_), shift_) : std::nullopt;
  if (!rest && !icons) return {};
  const Rect whole = rest && icons ? rest->Union(*icons) : rest ? *rest : *icons;
  if (dropFor(whole) == 0) return {};
  // With only bars or only icons showing, there is nothing to set side by side, so a drop is
  // enough.
  if (!rest || !icons) return {dropFor(whole), {}};
  // With the bars' right edge at 2, a gap of 0.04 and the icons' left edge at 1.5, the icons move
  // 0.54 to the right. Vertically, the two centres are aligned.
  const Vector2 shift{rest->Max().x + *gap_ - icons->x, rest->Center().y - icons->Center().y};
  const Rect beside{icons->x + shift.x, icons->y + shift.y, icons->width, icons->height};
  return {dropFor(rest->Union(beside)), shift};
}

Vector2 Overhead::HomeInWorld() const {
  const Engine::SceneObject* parent = Object().Parent();
  return parent ? parent->LocalToWorld() * home_.XY() : home_.XY();
}

std::optional<Rect> Overhead::ShownBounds(Engine::SceneObject& object, const Engine::SceneObject* skip) {
  std::optional<Rect> bounds;
  object.ForEach([&bounds, skip](Engine::SceneObject& each) {
    const auto* picture = each.GetComponent<Engine::SpriteRenderer>();
    // Pictures that cannot be seen do not count, so a hidden bar causes no drop.
    if (!picture || !picture->Enabled() || picture->Alpha() <= 0 || !picture->GetSprite()) return;
    if (skip && each.IsWithin(*skip)) return;
    const Rect rect = picture->Bounds();
    if (rect.IsEmpty()) return;
    bounds = bounds ? bounds->Union(rect) : rect;
  });
  return bounds;
}

}  // namespace Vorlan::Presentation::InGame::View
