/*
 * Draws and hit-tests canvases by walking their object trees: a Paint gathers transform and colour
 * on the way down, and a pointer's point goes through each child's inverse transform. Both walks
 * skip a nested canvas, which is drawn and cast by calls of its own and looks up its ancestors for
 * their fades and pointer blocks. The prefetch functions run the drawing walk into a DrawList that
 * is never shown, to have pixels begun early, and AwaitPictures polls until they are made. Screen
 * covers share one list and one flag.
 */
#include "Engine/Ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "Core/FrameLoop.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(Canvas);
VORLAN_COMPONENT(CanvasGroup);
VORLAN_COMPONENT(Mask);
VORLAN_COMPONENT(ScreenCover);

namespace {

template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, const Visit& visit) {
  for (const auto& component : object.Components()) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->Enabled()) visit(*match);
  }
}

/// What the effects on one object come to.
struct Effects {
  std::optional<float> clipRadius;
  ClipMemo* keptClip = nullptr;
  bool letsPointerHit = true;

  explicit Effects(const SceneObject& object) {
    ForEachEnabled<ISubtreeEffect>(object, [this](const ISubtreeEffect& effect) {
      // The first clip found wins, and its memo comes from the same effect. A radius of 0 is still
      // a clip, with square corners.
      if (!clipRadius) {
        clipRadius = effect.ClipRadius();
        keptClip = effect.KeptClip();
      }
      letsPointerHit &= effect.LetsPointerHit();
    });
  }
};

// Asks only for the child's own switch, so that a rehearsal can walk the tree under a root that is
// switched off.
bool BelongsToParentCanvas(const SceneObject& child) { return child.ActiveSelf() && !child.GetComponent<Canvas>(); }

/// `paint` is already in the object's space.
void DrawSubtree(SceneObject& object, DrawList& list, Paint paint) {
  const Rect rect = object.LocalRect();
  // Comes before the graphics, so that a CanvasGroup fades those of its own object too.
  ForEachEnabled<ISubtreeEffect>(object, [&](const ISubtreeEffect& effect) { effect.Modify(paint, rect); });
  if (paint.color.a <= 0 || paint.transform.Determinant() == 0) return;
  ForEachEnabled<Graphic>(object, [&](Graphic& graphic) { graphic.Render(list, rect, paint); });

  const Effects effects(object);
  const std::optional<float> clipRadius = effects.clipRadius;
  if (clipRadius && list.IsClippedAway(rect, paint.transform)) return;
  if (clipRadius) list.PushClip(rect, paint.transform, *clipRadius, effects.keptClip);
  for (SceneObject* child : object.Children()) {
    if (!BelongsToParentCanvas(*child)) continue;
    Paint inner = paint;
    inner.transform = paint.transform * child->LocalToParent();
    DrawSubtree(*child, list, inner);
  }
  // Popped first, so that what effects draw over the children is not cut by this object's own
  // clip.
  if (clipRadius) list.PopClip();
  ForEachEnabled<ISubtreeEffect>(object, [&](ISubtreeEffect& effect) { effect.DrawOver(list, rect, paint); });
}

/// A raycast target or a handler makes the object take the pointer, wherever its graphics are solid.
bool IsHitAt(const SceneObject& object, Vector2 point) {
  bool isTarget = false;
  // Starts true, so an object with a handler but no graphic is hit all over its rectangle. With
  // several graphics, each must be solid at the point.
  bool isSolid = true;
  ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) {
    isTarget |= graphic.IsRaycastTarget();
    isSolid &= graphic.IsSolidAt(point);
  });
  ForEachEnabled<IPointerHandler>(object, [&](const IPointerHandler& handler) { isTarget |= handler.TakesPointer(); });
  return isTarget && isSolid;
}

/// `point` is already in the object's space.
void CastSubtree(SceneObject& object, Vector2 point, int order, std::vector<RaycastHit>& hits) {
  const Effects effects(object);
  const bool isInside = object.LocalRect().Contains(point);
  if (!effects.letsPointerHit || (effects.clipRadius && !isInside)) return;
  // Later children are drawn on top, so they are cast first, and the object itself after them:
  // `hits` fills from front to back. A child may be hit outside its parent's rectangle unless the
  // parent clips.
  for (int i = object.ChildCount(); i-- > 0;) {
    SceneObject& child = object.Child(i);
    if (!BelongsToParentCanvas(child)) continue;
    if (const Affine toParent = child.LocalToParent(); toParent.Determinant() != 0)
      CastSubtree(child, toParent.Inverse() * point, order, hits);
  }
  if (isInside && IsHitAt(object, point)) hits.push_back({object, order, true});
}

}  // namespace

// The search starts at the parent: a canvas that found itself would send IsShown, Root and
// IsOverlay into endless recursion.
Canvas* Canvas::Outer() const { return Object().Parent() ? Object().Parent()->GetComponentInParent<Canvas>() : nullptr; }

bool Canvas::IsShown() const {
  const Canvas* outer = Outer();
  return IsActiveAndEnabled() && (!outer || outer->IsShown());
}

Canvas& Canvas::Root() {
  Canvas* outer = Outer();
  return outer ? outer->Root() : *this;
}

bool Canvas::IsOverlay() const {
  const Canvas* outer = Outer();
  return outer ? outer->IsOverlay() : !world_;
}

// On a screen of 2668 x 1125 the ratios to 1334 x 750 are 2 and 1.5. Without a match the scale is
// 1.5, a match of 0 gives 2, and 0.5 gives their geometric mean, about 1.73.
float Canvas::ScaleFactor() const {
  const Vector2 ratio = Screen::Size() / Screen::ReferenceSize;
  return *match_ ? std::pow(ratio.x, 1 - **match_) * std::pow(ratio.y, **match_) : std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
  if (world_ || Outer()) return;
  SceneObject& object = Object();
  const float scale = ScaleFactor();
  const Vector2 middle{0.5F, 0.5F};
  const Vector2 size = Screen::Size() / scale;
  if (object.AnchorMin() != middle || object.AnchorMax() != middle) object.SetAnchors(middle, middle);
  if (object.SizeDelta() != size) object.SetSize(size);
  object.SetPivot(middle);
  object.SetLocalScale(scale);
  // The size was divided by the scale, so the scaled canvas spans the screen exactly. Its z is
  // kept, as GetRank reads it.
  object.SetPosition(Vector3::From(Screen::Size() / 2, object.Position().z));
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  FitToScreen();
  GetStage().OnSettle().Subscribe(enabled_, [this] { Layout::Rebuild(Object()); });
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  enabled_.Clear();
}

void Canvas::Draw(DrawList& list, const Affine& worldToScreen) {
  if (!IsShown()) return;
  Paint paint{.transform = worldToScreen * Object().LocalToWorld(), .moving = !IsOverlay()};
  // The outer canvas's walk skips this one, so the fades above are gathered here: two groups at
  // 0.5 leave 0.25. It starts at the parent because DrawSubtree applies the groups on the canvas's
  // own object.
  for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
    ForEachEnabled<CanvasGroup>(*above, [&](const CanvasGroup& group) { paint.color.a *= group.Alpha(); });
  }
  DrawSubtree(Object(), list, paint);
}

void Canvas::Cast(Vector2 screenPoint, std::vector<RaycastHit>& hits) {
  if (!IsShown() || !receivesPointer_) return;
  for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
    if (!Effects(*above).letsPointerHit) return;
  }
  CastSubtree(Object(), ScreenToLocal(Object(), screenPoint), SortingOrder(), hits);
}

Raycaster::Rank Canvas::GetRank() const { return {IsOverlay(), SortingOrder(), -Object().Position().z}; }

namespace {

std::vector<const ScreenCover*> covers;
/// Whether the world's pixels have been let go since it last showed.
bool isWorldLetGo = false;

}  // namespace

bool ScreenCover::HidesWorld() {
  return std::ranges::any_of(covers, [](const ScreenCover* cover) { return cover->IsWhole(); });
}

void ScreenCover::OnEnable() { covers.push_back(this); }

void ScreenCover::OnDisable() {
  std::erase(covers, this);
  // A disabled cover may have no later update in which to reset the flag. Left set, it would keep
  // the next cover from letting the world go.
  if (!HidesWorld()) isWorldLetGo = false;
}

void ScreenCover::LateUpdate() {
  if (!HidesWorld()) {
    isWorldLetGo = false;
  } else if (!std::exchange(isWorldLetGo, true)) {
    if (RasterStore* pictures = GetStage().Pictures()) LetWorldGo(*pictures);
  }
}

bool ScreenCover::IsWhole() const {
  float alpha = 1;
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    ForEachEnabled<CanvasGroup>(*object, [&alpha](const CanvasGroup& group) { alpha *= group.Alpha(); });
  }
  return alpha >= 1;
}

Affine LocalToScreen(const SceneObject& object) {
  const auto* canvas = object.GetComponentInParent<Canvas>();
  const Camera* camera = canvas && canvas->IsOverlay() ? nullptr : Camera::Main();
  return camera ? camera->WorldToScreen() * object.LocalToWorld() : object.LocalToWorld();
}

bool PrefetchSubtree(SceneObject& root, bool cuts) {
  RasterStore* const cache = PicturesOf(root);
  const auto* canvas = root.GetComponentInParent<Canvas>();
  if (!cache || !canvas) return false;
  // A view that has never been switched on may never have been laid out.
  Layout::Rebuild(root);
  DrawList rehearsal(*cache, Screen::Size());
  // Groups above `root` are left out, unlike in Canvas::Draw, so a faded parent does not stop the
  // rehearsal. A group on `root` itself with alpha 0 does, as DrawSubtree then returns at once.
  const Paint paint{.transform = LocalToScreen(root), .moving = !canvas->IsOverlay()};
  return RasterUpkeep::Rehearse(*cache, [&] { DrawSubtree(root, rehearsal, paint); }, true, cuts);
}

namespace {

int ObjectsIn(const SceneObject& object) {
  int count = 1;
  for (const SceneObject* child : object.Children()) count += ObjectsIn(*child);
  return count;
}

}  // namespace

// If a root of 8 objects has children of 5 and 2, a count of 2 gives those two, and a count of 3
// splits the 5 next. An object that was split is in no part any more. Once the largest part has no
// children, every part is a single object and the loop ends.
std::vector<SceneObject*> PrefetchParts(SceneObject& root, std::size_t count) {
  std::vector<SceneObject*> parts{&root};
  while (parts.size() < count) {
    const auto largest = std::ranges::max_element(parts, {}, [](const SceneObject* part) { return ObjectsIn(*part); });
    SceneObject* split = *largest;
    if (split->ChildCount() == 0) break;
    parts.erase(largest);
    parts.insert(parts.end(), split->Children().begin(), split->Children().end());
  }
  return parts;
}

Routine PrefetchOverFrames(SceneObject& root, Readying readying) {
  const Handle<SceneObject> whole(root);
  const Stage* const stage = root.GetStage();
  if (!stage) co_return;
  FrameLoop& loop = stage->Loop();
  co_await Next(loop.After());
  if (!whole) co_return;
  Layout::Rebuild(root);
  const std::vector<SceneObject*> parts = PrefetchParts(root, readying.parts);
  const bool shared = readying.mostFrames > 0 && parts.size() > readying.mostFrames;
  int objects = 0;
  for (const SceneObject* part : parts) objects += ObjectsIn(*part);
  const double objectsAFrame = shared ? static_cast<double>(objects) / static_cast<double>(readying.mostFrames) : 0;
  std::vector<std::vector<Handle<SceneObject>>> groups(1);
  int taken = 0;
  for (SceneObject* part : parts) {
    // Parts of 12, 12, 20 and 16 objects over at most 3 frames make 20 a frame: the first two
    // share a group, the third starts another as 24 >= 20, and the fourth a third as 44 >= 40.
    // Unshared, the quota is 0 and each part gets its own group.
    if (!groups.back().empty() && taken >= objectsAFrame * static_cast<double>(groups.size())) groups.emplace_back();
    groups.back().emplace_back(*part);
    taken += ObjectsIn(*part);
  }
  groups.push_back({whole});
  const auto begin = [&readying, stage](const std::vector<Handle<SceneObject>>& group) {
    std::optional<RasterStore::Noting> noting;
    if (readying.lacked) noting.emplace(stage->Pictures(), *readying.lacked);
    for (const Handle<SceneObject>& part : group) {
      if (part) PrefetchSubtree(*part, readying.cuts);
    }
  };
  const std::vector<Handle<SceneObject>>* last = nullptr;
  // With `twice`, groups A, B and the whole run as A, then A and B, then B and the whole, then the
  // whole again. `root` may be destroyed during any wait, hence the check of `whole` after each.
  for (const auto& group : groups) {
    co_await Next(loop.After());
    if (!whole) co_return;
    if (last) begin(*last);
    begin(group);
    if (readying.twice) last = &group;
  }
  if (!last) co_return;
  co_await Next(loop.After());
  if (whole) begin(*last);
}

Routine AwaitPictures(const Stage& stage, std::vector<std::weak_ptr<const Picture>>& lacked, double mostSeconds) {
  FrameLoop& loop = stage.Loop();
  const double until = loop.UnscaledTime() + mostSeconds;
  const auto isMade = [&stage](const std::weak_ptr<const Picture>& picture) {
    const RasterStore* cache = stage.Pictures();
    return !cache || !cache->IsRasterising(std::span(&picture, 1));
  };
  // What a rehearsal lacks in each of several frames is noted in each: the list is kept to those still being made.
  for (;;) {
    // Erasing comes before the tests, so a list with nothing still being made returns without
    // waiting a frame. On a timeout, the unfinished pictures stay in the list.
    std::erase_if(lacked, isMade);
    if (lacked.empty() || loop.UnscaledTime() >= until) co_return;
    co_await Next(loop.After());
  }
}

}  // namespace Vorlan::Engine
