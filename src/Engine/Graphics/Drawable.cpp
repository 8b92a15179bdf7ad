#include "Engine/Graphics/Drawable.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {
namespace {

std::unordered_set<Drawable*> active;
std::uint64_t created = 0;

/// The last of `cameras` that sees it, which shows it over what the others drew; null when none does.
const Camera* LastToSee(const Drawable& drawable, const std::vector<Camera*>& cameras) {
  const auto seeing =
      std::ranges::find_if(cameras.rbegin(), cameras.rend(), [&](const Camera* camera) { return drawable.IsSeenBy(*camera); });
  return seeing == cameras.rend() ? nullptr : *seeing;
}

void DrawView(DrawList& list, const Camera* camera) {
  const Affine worldToScreen = camera ? camera->WorldToScreen() : Affine();
  const std::vector<Camera*> cameras = camera ? std::vector<Camera*>() : Camera::All();
  for (Drawable* drawable : Drawable::InOrder(camera)) {
    const Camera* lifter = drawable->IsLifted() ? LastToSee(*drawable, cameras) : nullptr;
    if (drawable->IsLifted() && !lifter) continue;
    const Affine transform = lifter ? lifter->WorldToScreen() : worldToScreen;
    if (!Contain([&] { drawable->Draw(list, transform); })) list.DropClips();
  }
}

}  // namespace

Drawable::Drawable() : age_(created++) {}

Drawable::~Drawable() { active.erase(this); }

void Drawable::OnEnable() { active.insert(this); }

void Drawable::OnDisable() { active.erase(this); }

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.Sees(Object().Layer()); }

std::vector<Drawable*> Drawable::InOrder(const Camera* camera) {
  std::vector<std::tuple<int, float, std::uint64_t, Drawable*>> turns;
  for (Drawable* drawable : active) {
    const bool inView = camera ? !drawable->IsOverlay() && !drawable->IsLifted() && drawable->IsSeenBy(*camera)
                               : drawable->IsOverlay() || drawable->IsLifted();
    if (!inView || !drawable->TakesOwnTurn()) continue;
    const float z = drawable->Object().Position().z;
    turns.emplace_back(drawable->sortingOrder_, std::isnan(z) ? 0 : -z, drawable->age_, drawable);
  }
  std::ranges::sort(turns);
  std::vector<Drawable*> ordered;
  for (const auto& turn : turns) ordered.push_back(std::get<Drawable*>(turn));
  return ordered;
}

void DrawStage(DrawList& list) {
  for (const Camera* camera : Camera::All()) {
    if (const auto& background = camera->Background()) list.DrawBox(Rect::FromMinMax({}, Screen::Size()), {.color = *background});
    DrawView(list, camera);
  }
  DrawView(list, nullptr);
}

}  // namespace Vorlan::Engine
