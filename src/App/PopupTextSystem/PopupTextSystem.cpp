#include "App/PopupTextSystem/PopupTextSystem.h"

#include <algorithm>
#include <optional>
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

/// The part of a rectangle that the clips above an object on its canvas leave in sight, as a list does of a cell scrolled half
/// out of it.
Rect WithinClips(Rect rect, const Engine::SceneObject& object) {
  const auto clips = [](const Engine::ISubtreeEffect* effect) { return effect->ClipRadius().has_value(); };
  for (const Engine::SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (std::ranges::any_of(above->GetComponents<Engine::ISubtreeEffect>(), clips)) {
      rect = rect.Intersection(Engine::ScreenRect(*above));
    }
    if (above->GetComponent<Engine::Canvas>()) break;
  }
  return rect;
}

/// How far a balloon over the middle of `seen` moves to stand just below it, or else just above, wholly within `room`.
std::optional<float> ShiftBeside(const Rect& balloon, const Rect& seen, const Rect& room) {
  if (room.IsEmpty()) return std::nullopt;
  const float below = seen.y - (balloon.y + balloon.height);
  if (balloon.y + below >= room.y) return below;
  const float above = seen.y + seen.height - balloon.y;
  if (balloon.y + balloon.height + above <= room.y + room.height) return above;
  return std::nullopt;
}

/// How far a popup whose balloon stands over the middle of `seen` moves to stand beside it, with all of itself on the screen:
/// within the list that shows it where it can, so as not to stand over what lies beside the list, such as a modal's buttons;
/// none when there is no room either way.
float ShiftBeside(const Rect& popup, const Rect& balloon, const Rect& seen, const Engine::SceneObject& parent) {
  const Rect room = Engine::Screen::SafeArea();
  const float under = balloon.y - popup.y;
  const Rect screen{room.x, room.y + under, room.width, room.height - (popup.height - balloon.height)};
  std::optional<float> shift = ShiftBeside(balloon, seen, WithinClips(screen, parent));
  if (!shift) shift = ShiftBeside(balloon, seen, screen);
  return shift.value_or(0);
}

}  // namespace

VORLAN_COMPONENT(PopupText);

void PopupText::Awake() {
  Object().Require<AnimatorHelper>().InitializeStoppedEvent([this](const std::string&) { Object().Destroy(); });
}

void PopupText::OnDisable() {
  if (destroysOnHide_) Object().Destroy();
}

void PopupText::Show(std::string message, PopupPlace place) {
  text_->SetText(std::move(message));
  place_ = place;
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
  const Rect room = Engine::Screen::SafeArea();
  const Rect now = Engine::ScreenRect(Object());
  Rect rect = now;
  // Over what a list shows only in part, the message stands by the part in sight, not beyond the list's edge.
  if (const Engine::SceneObject* parent = Object().Parent()) {
    const Rect whole = Engine::ScreenRect(*parent);
    const Rect seen = WithinClips(whole, *parent);
    if (!seen.IsEmpty()) {
      rect.x += seen.Center().x - whole.Center().x;
      rect.y += seen.Center().y - whole.Center().y;
      if (place_ == PopupPlace::Beside) {
        Rect balloon = Engine::ScreenRect(*balloon_);
        balloon.x += rect.x - now.x;
        balloon.y += rect.y - now.y;
        rect.y += ShiftBeside(rect, balloon, seen, *parent);
      }
    }
  }
  const Rect kept{rect.x + ShiftInto(rect.x, rect.width, room.x, room.width),
                  rect.y + ShiftInto(rect.y, rect.height, room.y, room.height), rect.width, rect.height};
  const Vector3 position = Object().Position();
  Object().SetPosition({position.x + kept.x - now.x, position.y + kept.y - now.y, position.z});
}

PopupTextSystem::PopupTextSystem(Engine::TemplatePtr popup, Modal::IObservable& modals) : popup_(std::move(popup)) {
  modals.OnOpenModal().Subscribe(lifetime_, [this](Modal::AbstractModal* modal) {
    if (modal) Cover(modal->Object());
  });
}

void PopupTextSystem::Show(Engine::SceneObject& parent, std::string message, PopupPlace place) {
  if (!parent.ActiveInHierarchy()) return;
  auto& popup = popup_->InstantiateNamed({.parent = &parent}).Require<PopupText>();
  popup.Show(std::move(message), place);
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
