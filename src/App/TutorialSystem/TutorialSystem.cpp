#include "App/TutorialSystem/TutorialSystem.h"

#include <cmath>

#include "App/Context/Context.h"
#include "App/TutorialSystem/Cutout.h"
#include "App/TutorialSystem/TutorialInputModule.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::App::TutorialSystem {
namespace {

using Engine::SceneObject;

constexpr float FieldHoleSize = 120;

/// An overlay's world is the screen, so this serves objects of canvases and of the world alike.
Vector2 GetPosition(const SceneObject& object) { return Engine::LocalToScreen(object) * Vector2{}; }

/// How many units of `panel` one unit of `object` covers.
Vector2 ScaleOn(const SceneObject& panel, const SceneObject& object) {
  const auto measure = [&](Vector2 unit) {
    const Vector2 span =
        panel.InverseTransformPoint(Engine::LocalToScreen(object) * unit) - panel.InverseTransformPoint(GetPosition(object));
    return std::hypot(span.x, span.y);
  };
  return {measure({1, 0}), measure({0, 1})};
}

bool IsOnShow(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    const auto* canvas = above->GetComponent<Engine::Canvas>();
    if (canvas && !canvas->IsActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace

SceneObject* FindShownIf(const Engine::Stage& stage, std::string_view path, const std::function<bool(const SceneObject&)>& test) {
  if (path.empty()) return nullptr;
  const auto matches = [path, &test](SceneObject& object) {
    return object.PathEndsWith(path) && IsOnShow(object) && test(object);
  };
  for (const auto& scene : stage.Scenes()) {
    for (SceneObject* root : scene->Roots()) {
      if (!root->ActiveSelf()) continue;
      if (SceneObject* found = root->FindIf(matches)) return found;
    }
  }
  return nullptr;
}

SceneObject* FindShown(const Engine::Stage& stage, std::string_view path) {
  if (path.empty()) return nullptr;
  if (SceneObject* found = FindShownIf(stage, path, [](const SceneObject&) { return true; })) return found;
  return stage.Find(path);
}

bool MayLift(SceneObject& target) { return IsClearOfThePlayersOverlays(target) && !Engine::PrefetchSubtree(target); }

SceneObject& TutorialCanvasLayer::GetCanvas() {
  if (!canvas_) canvas_ = frontCamera_.AddCanvas(address_);
  return *canvas_;
}

SceneObject* TutorialSystem::Open(SceneObject* target, SceneObject* circleTarget, float circleSize) {
  auto& circle = layer_.GetCanvas().Require<CutoutCircleObject>();
  circle.SetActive(circleTarget != nullptr);
  if (circleTarget) circle.SetPositionAndSize(GetPosition(*circleTarget), circleSize);
  if (!target) {
    Log::Error("Original object is null.");
    return nullptr;
  }

  auto& cutout = layer_.GetCanvas().Require<CutoutObject>();
  SceneObject& panel = cutout.Panel();
  const Vector2 scale = ScaleOn(panel, *target);
  Footprint footprint{GetPosition(*target), target->Size(),  target->AnchorMin(),
                      target->AnchorMax(),  target->Pivot(), target->LocalRotation()};
  // An object of the field is tapped where it stands, through the hole; a copy of it would wake as a stray part of the map.
  SceneObject* copy = nullptr;
  // The hole's size in the overlay's units.
  Vector2 holeScale = scale;
  if (footprint.size.x <= 0 || footprint.size.y <= 0) {
    // A point of the map has no size of its own: the rectangle that the battle lays over it for the tutorial gives one, in
    // the units of that rectangle, or else a hole of a set size on the screen.
    const SceneObject* rect = target->Find("TutorialTargetRect_" + target->Name());
    footprint.size = rect ? rect->Size() : Vector2{FieldHoleSize, FieldHoleSize};
    holeScale = rect ? ScaleOn(panel, *rect) : Vector2{1, 1};
  }
  if (target->GetComponentInParent<Engine::Canvas>()) {
    copy = &Engine::Instantiate(*target, {.parent = &panel, .container = Context::Context::ContainerOf(*target)});
    footprint.ApplyTo(*copy);
    copy->SetLocalScale({scale.x, scale.y, 1});
  }

  cutout.SetEnabled(true);
  footprint.size = footprint.size * holeScale;
  cutout.SetPositionAndSize(footprint);
  return copy;
}

void TutorialSystem::Show() { layer_.GetCanvas().Require<CutoutObject>().SetEnabled(true); }

void TutorialSystem::Hide() { layer_.GetCanvas().Require<CutoutObject>().SetEnabled(false); }

}  // namespace Vorlan::App::TutorialSystem
