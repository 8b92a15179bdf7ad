/*
 * Keeps one list of the enabled controls for the whole program and converts a control's screen
 * rectangle into world units. The destructor removes the control as OnDisable does, so no pointer
 * in the list outlives it.
 */
#include "Presentation/InGame/View/Hud/HeaderControl.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

std::vector<const HeaderControl*> shown;

}  // namespace

VORLAN_COMPONENT(HeaderControl);

HeaderControl::~HeaderControl() { std::erase(shown, this); }

void HeaderControl::OnEnable() { shown.push_back(this); }

void HeaderControl::OnDisable() { std::erase(shown, this); }

const std::vector<const HeaderControl*>& HeaderControl::Shown() { return shown; }

// Worked out anew at each call, so it follows a moving camera.
Rect HeaderControl::WorldRect() const {
  const Rect screen = Engine::ScreenRect(Object());
  return Rect::FromMinMax(Engine::Camera::MainScreenToWorld(screen.Min()), Engine::Camera::MainScreenToWorld(screen.Max()));
}

}  // namespace Vorlan::Presentation::InGame::View
