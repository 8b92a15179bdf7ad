#include "App/PopupTextSystem/PopupTextSystem.h"

#include <algorithm>
#include <utility>

#include "App/Modal/AbstractModal.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::App::PopupTextSystem {
namespace {

using ZqLibrary::Utilities::AnimatorHelper;

/// How far a span must move to lie within another.
float ShiftInto(float start, float length, float roomStart, float roomLength) {
  return std::max(roomStart, std::min(start, roomStart + roomLength - length)) - start;
}

/// The part of an object's rectangle that the clips above it on its canvas leave in sight, as of a cell scrolled half out.
Rect SeenRect(const Engine::SceneObject& object) {
  Rect rect = Engine::ScreenRect(object);
  const auto clips = [](const Engine::ISubtreeEffect* effect) { return effect->ClipRadius().has_value(); };
  for (const Engine::SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (std::ranges::any_of(above->GetComponents<Engine::ISubtreeEffect>(), clips)) {
      rect = rect.Intersection(Engine::ScreenRect(*above));
    }
    if (above->GetComponent<Engine::Canvas>()) break;
  }
  return rect;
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
  Rect rect = Engine::ScreenRect(Object());
  // Over what a list shows only in part, the message stands in the middle of the part in sight, not beyond the list's edge.
  if (const Engine::SceneObject* parent = Object().Parent()) {
    const Rect seen = SeenRect(*parent);
    if (!seen.IsEmpty()) {
      const Vector2 whole = Engine::ScreenRect(*parent).Center();
      rect.x += seen.Center().x - whole.x;
      rect.y += seen.Center().y - whole.y;
    }
  }
  const Rect room = Engine::Screen::SafeArea();
  const Rect kept{rect.x + ShiftInto(rect.x, rect.width, room.x, room.width),
                  rect.y + ShiftInto(rect.y, rect.height, room.y, room.height), rect.width, rect.height};
  const Rect now = Engine::ScreenRect(Object());
  const Vector3 position = Object().Position();
  Object().SetPosition({position.x + kept.x - now.x, position.y + kept.y - now.y, position.z});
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
