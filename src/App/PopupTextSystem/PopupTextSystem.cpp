#include "App/PopupTextSystem/PopupTextSystem.h"

#include <algorithm>
#include <utility>

#include "App/Modal/AbstractModal.h"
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

PopupTextSystem::PopupTextSystem(Engine::TemplatePtr popup, Modal::IObservable& modals) : popup_(std::move(popup)) {
  modals.OnOpenModal().Subscribe(lifetime_, [this](Modal::AbstractModal* modal) {
    if (modal) Cover(modal->Object());
  });
}

void PopupTextSystem::Show(Engine::SceneObject& parent, std::string message) {
  if (!parent.ActiveInHierarchy()) return;
  auto& popup = popup_->InstantiateNamed({.parent = &parent}).Require<PopupText>();
  popup.Show(std::move(message));
  std::erase_if(shown_, [](const Engine::Handle<PopupText>& shown) { return !shown; });
  shown_.emplace_back(popup);
}

void PopupTextSystem::Cover(const Engine::SceneObject& modal) {
  const auto isInside = [&modal](const Engine::SceneObject* object) {
    for (; object; object = object->Parent()) {
      if (object == &modal) return true;
    }
    return false;
  };
  for (const Engine::Handle<PopupText>& popup : std::exchange(shown_, {})) {
    if (!popup) continue;
    if (isInside(&popup->Object())) {
      shown_.push_back(popup);
    } else {
      popup->Object().Destroy();
    }
  }
}

}  // namespace Vorlan::App::PopupTextSystem
