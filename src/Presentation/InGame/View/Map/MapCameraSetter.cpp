/*
 * Fits the battle's camera rig, and any cameras that follow it, to the map for a given aspect. Set
 * computes the view size and the limits of movement, then places the cameras. Update calls it
 * again once the screen's aspect differs from the one last recorded.
 */
#include "Presentation/InGame/View/Map/MapCameraSetter.h"

#include "Core/Log.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Presentation::InGame::View {

using namespace Engine;

VORLAN_COMPONENT(MapCameraSetter);

void MapCameraSetter::Set(float aspect, std::vector<Camera*> cameras) {
  auto* rig = GetStage().FindComponent<CameraRig>();
  if (!rig) Fail("The battle has no camera to fit to its map.");
  // Followers add up over calls, so a later call without cameras still refits the earlier ones.
  followers_.insert(followers_.end(), cameras.begin(), cameras.end());
  fittedScreenAspect_ = Screen::Aspect();

  // Screens narrower than BaseAspect get a larger view to keep the field's width. At 4:3 and a
  // screenSize_ of 10, the size is about 13.34.
  const float size = std::max(BaseAspect / aspect, 1.0f) * screenSize_;
  rig->SetBoundaries(Boundaries(size, aspect));
  rig->ClearTargets();
  rig->SetScreenSize(size);
  rig->MoveInstantly(Object().Position().XY());
  for (const Handle<Camera>& camera : followers_) {
    camera->Object().SetPosition(Object().Position());
    camera->SetOrthographicSize(size);
  }
}

void MapCameraSetter::Update() {
  if (fittedScreenAspect_ && fittedScreenAspect_ != Screen::Aspect()) Set(Screen::Aspect());
}

CameraBoundaries MapCameraSetter::Boundaries(float size, float aspect) const {
  Vector2 half = MapBgBounds().Size() / 2;
  if (aspect < BaseAspect) {
    half.y = std::max(half.y + size - screenSize_, size);
  } else {
    half.x += (aspect - BaseAspect) * size;
  }
  const Vector3 centre = mapSize_->Object().Position();
  return {.left = centre.x - half.x, .right = centre.x + half.x, .top = centre.y + half.y, .bottom = centre.y - half.y};
}

}  // namespace Vorlan::Presentation::InGame::View
