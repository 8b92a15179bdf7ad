/*
 * Keeps the set of enabled drawables and turns it into one frame's draw list. Drawables register
 * themselves when enabled, and `InOrder` filters and sorts them for one camera or for the overlay
 * pass. The stage is drawn camera by camera first, then the overlays and lifted drawables on top,
 * unless a screen cover lets the world be skipped.
 */
#include "Engine/Graphics/Drawable.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {
namespace {

// Iterates in no fixed order, so `InOrder` must sort what it takes from here.
std::unordered_set<Drawable*> active;
std::uint64_t created = 0;

/// The last of `cameras` that sees it, which shows it over what the others drew; null when none does.
const Camera* LastToSee(const Drawable& drawable, const std::vector<Camera*>& cameras) {
  // Searches from the back, because later cameras draw over earlier ones.
  const auto seeing =
      std::ranges::find_if(cameras.rbegin(), cameras.rend(), [&](const Camera* camera) { return drawable.IsSeenBy(*camera); });
  return seeing == cameras.rend() ? nullptr : *seeing;
}

/// What `camera` draws; without one, the overlays, and the lifted ones among them `withWorld`.
void DrawView(DrawList& list, const Camera* camera, bool withWorld = true) {
  const Affine worldToScreen = camera ? camera->WorldToScreen() : Affine();
  // Left empty for a camera's own pass or a hidden world, so that no lifter is found and lifted
  // drawables are skipped.
  const std::vector<Camera*> cameras = camera || !withWorld ? std::vector<Camera*>() : Camera::All();
  for (Drawable* drawable : Drawable::InOrder(camera)) {
    const Camera* lifter = drawable->IsLifted() ? LastToSee(*drawable, cameras) : nullptr;
    if (drawable->IsLifted() && !lifter) continue;
    const Affine transform = lifter ? lifter->WorldToScreen() : worldToScreen;
    // A clip left open by an interrupted drawable would go on cutting those drawn after it.
    if (!Contain([&] { drawable->Draw(list, transform); })) list.DropClips();
  }
}

}  // namespace

Drawable::Drawable() : age_(created++) {}

// Erasing one that is already disabled does nothing.
Drawable::~Drawable() { active.erase(this); }

void Drawable::OnEnable() { active.insert(this); }

void Drawable::OnDisable() { active.erase(this); }

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.Sees(Object().Layer()); }

std::vector<Drawable*> Drawable::InOrder(const Camera* camera) {
  std::vector<std::tuple<int, float, std::uint64_t, Drawable*>> turns;
  for (Drawable* drawable : active) {
    // The two cases exclude each other, so a drawable is never drawn both by a camera and in the
    // overlay pass.
    const bool inView = camera ? !drawable->IsOverlay() && !drawable->IsLifted() && drawable->IsSeenBy(*camera)
                               : drawable->IsOverlay() || drawable->IsLifted();
    if (!inView || !drawable->TakesOwnTurn()) continue;
    const float z = drawable->Object().Position().z;
    // With equal sorting orders, z 5 gives -5 and goes before z 2, which then lies on top. NaN
    // becomes 0, since it would break the ordering that the sort relies on. The unique age settles
    // ties, older first.
    turns.emplace_back(drawable->sortingOrder_, std::isnan(z) ? 0 : -z, drawable->age_, drawable);
  }
  std::ranges::sort(turns);
  std::vector<Drawable*> ordered;
  for (const auto& turn : turns) ordered.push_back(std::get<Drawable*>(turn));
  return ordered;
}

namespace {

void DrawWorld(DrawList& list) {
  for (const Camera* camera : Camera::All()) {
    if (const auto& background = camera->Background()) list.DrawBox(Rect::FromMinMax({}, Screen::Size()), {.color = *background});
    DrawView(list, camera);
  }
}

}  // namespace

void DrawStage(DrawList& list) {
  const bool hidden = ScreenCover::HidesWorld();
  if (!hidden) DrawWorld(list);
  DrawView(list, nullptr, !hidden);
  // Should the cover leave some of the screen after all, the world shows there as it would have.
  if (hidden && !list.IsCovered()) {
    // The overlays are already in the list and the world belongs beneath them, so both are drawn
    // again, now with the lifted drawables.
    list.Clear();
    DrawWorld(list);
    DrawView(list, nullptr);
  }
}

void LetWorldGo(RasterStore& pictures) {
  // Its batches are discarded; only the drawing itself matters. Plain overlays are left out, as
  // they have no lifter.
  DrawList unseen(pictures, Screen::Size());
  RasterUpkeep::LetGo(pictures, [&] {
    DrawWorld(unseen);
    const std::vector<Camera*> cameras = Camera::All();
    for (Drawable* drawable : Drawable::InOrder(nullptr)) {
      const Camera* lifter = drawable->IsLifted() ? LastToSee(*drawable, cameras) : nullptr;
      if (lifter) Contain([&] { drawable->Draw(unseen, lifter->WorldToScreen()); });
    }
  });
}

RasterStore* PicturesOf(const SceneObject& object) {
  const Stage* stage = object.GetStage();
  return stage ? stage->Pictures() : nullptr;
}

}  // namespace Vorlan::Engine
