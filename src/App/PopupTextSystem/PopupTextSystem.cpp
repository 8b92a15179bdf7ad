#include "App/PopupTextSystem/PopupTextSystem.h"

#include <algorithm>

#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::App::PopupTextSystem {
namespace {

using ZqLibrary::Utilities::AnimatorHelper;

/// How far a span must move to lie within another.
float ShiftInto(float start, float length, float roomStart, float roomLength) {
  return std::max(roomStart, std::min(start, roomStart + roomLength - length)) - start;
}

}  // namespace

VORLAN_COMPONENT(PopupText);

void PopupText::Awake() {
  Object().Require<AnimatorHelper>().InitializeStoppedEvent([this](const std::string&) { Object().Destroy(); });
}

void PopupText::OnDisable() {
  if (destroysOnHide_) Object().Destroy();
}

void PopupText::Show(std::string message) {
  text_->SetText(std::move(message));
  KeepOnScreen();
  Object().Require<AnimatorHelper>().Play("PopupText");
}

void PopupText::ForceShow(std::string message) {
  text_->SetText(std::move(message));
  SetActive(true);
  KeepOnScreen();
}

void PopupText::ForceHide(bool destroy) {
  destroysOnHide_ = destroy;
  SetActive(false);
}

void PopupText::KeepOnScreen() {
  Engine::Layout::Rebuild(Object().Require<Engine::Canvas>().Root().Object());
  const Rect rect = Engine::ScreenRect(Object());
  const Rect room = Engine::Screen::SafeArea();
  const Vector3 position = Object().Position();
  Object().SetPosition({position.x + ShiftInto(rect.x, rect.width, room.x, room.width),
                        position.y + ShiftInto(rect.y, rect.height, room.y, room.height), position.z});
}

void PopupTextSystem::Show(Engine::SceneObject& parent, std::string message) {
  if (parent.ActiveInHierarchy()) popup_->InstantiateNamed({.parent = &parent}).Require<PopupText>().Show(std::move(message));
}

}  // namespace Vorlan::App::PopupTextSystem
