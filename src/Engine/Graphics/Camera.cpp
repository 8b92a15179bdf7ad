/*
 * Keeps a list of enabled cameras in the order they were enabled, and maps between the world and
 * the screen.
 */
#include "Engine/Graphics/Camera.h"

#include <algorithm>

#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {
namespace {

constexpr float MinSize = 0.01f;

std::vector<Camera*> active;

}  // namespace

VORLAN_COMPONENT(Camera);

Camera::~Camera() { std::erase(active, this); }

void Camera::OnEnable() { active.push_back(this); }

void Camera::OnDisable() { std::erase(active, this); }

Camera* Camera::Main() {
  // Searched from the back, so the main camera enabled last wins.
  const auto main = std::find_if(active.rbegin(), active.rend(), [](const Camera* camera) { return *camera->main_; });
  return main == active.rend() ? nullptr : *main;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = active;
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  return cameras;
}

bool Camera::Sees(int layer) const {
  return layers_->empty() ? std::ranges::count(*ignoredLayers_, layer) == 0 : std::ranges::count(*layers_, layer) > 0;
}

Affine Camera::WorldToScreen() const {
  // The size is half the visible height: 5 on a screen 1080 high gives 108 pixels a unit.
  const float pixels = Screen::Size().y / (2 * std::max(*size_, MinSize));
  // Works from right to left: the camera's position moves to the origin, then the world is scaled,
  // turned against the camera and centred.
  return Affine::From(Screen::Size() / 2, -Object().Rotation(), {pixels, pixels}) *
         Affine::Translation(-Object().Position().XY());
}

Rect Camera::View() const { return WorldToScreen().Inverse().Bounds(Rect::FromMinMax({}, Screen::Size())); }

}  // namespace Vorlan::Engine
