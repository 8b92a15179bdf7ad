#include "App/PopupTextSystem/PopupTextSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "App/Modal/AbstractModal.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Button.h"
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

bool IsWithin(const Engine::SceneObject* inner, const Engine::SceneObject& outer) {
  for (; inner; inner = inner->Parent()) {
    if (inner == &outer) return true;
  }
  return false;
}

/// Whether it shows: a menu that is not is kept with its canvas off, and a view that fades out keeps its controls.
bool IsShown(const Engine::SceneObject& object) {
  for (const Engine::SceneObject* above = &object; above; above = above->Parent()) {
    if (const auto* canvas = above->GetComponent<Engine::Canvas>(); canvas && !canvas->Enabled()) return false;
    if (const auto* group = above->GetComponent<Engine::CanvasGroup>(); group && group->Alpha() <= 0) return false;
  }
  return true;
}

// A shared edge, or a rounding's overlap, covers nothing.
constexpr float Slack = 2;

/// The parts in sight of the controls that show, other than `object`, those within it and one that holds it. One that lies
/// under the whole of `object`, as a modal's veil does under its window, is behind it rather than beside it.
std::vector<Rect> OtherControls(const Engine::SceneObject& object) {
  const Rect seen = WithinClips(Engine::ScreenRect(object), object);
  const auto isUnder = [&seen](const Rect& rect) {
    return rect.x <= seen.x + Slack && rect.y <= seen.y + Slack && rect.x + rect.width >= seen.x + seen.width - Slack &&
           rect.y + rect.height >= seen.y + seen.height - Slack;
  };
  std::vector<Rect> controls;
  const Engine::Stage* stage = object.GetStage();
  if (!stage) return controls;
  for (const Engine::Control* control : stage->FindComponents<Engine::Control>()) {
    const Engine::SceneObject& other = control->Object();
    if (!control->Enabled() || IsWithin(&other, object) || IsWithin(&object, other) || !IsShown(other)) continue;
    const Rect shown = WithinClips(Engine::ScreenRect(other), other);
    if (!shown.IsEmpty() && !isUnder(shown)) controls.push_back(shown);
  }
  return controls;
}

/// How much of those controls a balloon there stands over.
float CoveredArea(const Rect& balloon, std::span<const Rect> controls) {
  float area = 0;
  for (const Rect& control : controls) {
    const Rect covered = balloon.Intersection(control);
    if (covered.width > Slack && covered.height > Slack) area += covered.width * covered.height;
  }
  return area;
}

/// How far a balloon moves up to stand just below `seen`, and then just above it.
std::array<float, 2> ShiftsBeside(const Rect& balloon, const Rect& seen) {
  return {seen.y - (balloon.y + balloon.height), seen.y + seen.height - balloon.y};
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

PopupText::Placing PopupText::OverSeen() {
  Engine::Layout::Rebuild(Object().Require<Engine::Canvas>().Root().Object());
  const Rect now = Engine::ScreenRect(Object());
  Placing placing{now, Engine::ScreenRect(*balloon_), now};
  // Over what a list shows only in part, the message stands by the part in sight, not beyond the list's edge.
  if (const Engine::SceneObject* parent = Object().Parent()) {
    const Rect whole = Engine::ScreenRect(*parent);
    const Rect seen = WithinClips(whole, *parent);
    if (!seen.IsEmpty()) placing.Move(seen.Center() - whole.Center());
  }
  return placing;
}

PopupText::Placing PopupText::Beside(const Engine::SceneObject& parent) {
  const Rect seen = WithinClips(Engine::ScreenRect(parent), parent);
  if (seen.IsEmpty()) return OverSeen();
  const Rect screen = Engine::Screen::SafeArea();
  const std::vector<Rect> controls = OtherControls(parent);
  const float width = text_->PreferredWidth();
  const auto wrapped = [&](int lines) {
    Engine::LayoutHints hints = text_->Object().Hints();
    hints.width.reset();
    if (lines > 1) hints.width = std::ceil(width / static_cast<float>(lines) + text_->FontSize());
    text_->Object().SetHints(hints);
    return OverSeen();
  };
  struct Choice {
    int lines = 1;
    Vector2 shift;
    float covered = std::numeric_limits<float>::infinity();
  };
  Choice best;
  // Where a balloon of one line would stand over another control, one of more lines may fit between the controls.
  constexpr int MostLines = 4;
  for (int lines = 1; lines <= MostLines; ++lines) {
    const Placing over = wrapped(lines);
    // The popup's padding keeps its balloon, and its rise, clear of the screen's edges.
    const float under = over.balloon.y - over.popup.y;
    const Rect padded{screen.x, screen.y + under, screen.width, screen.height - (over.popup.height - over.balloon.height)};
    // Within the list that shows it where it can, so as not to stand over what lies beside the list; on the screen always.
    for (const Rect& room : {WithinClips(padded, parent), padded}) {
      for (const float up : ShiftsBeside(over.balloon, seen)) {
        const Vector2 shift{ShiftInto(over.popup.x, over.popup.width, screen.x, screen.width), up};
        Placing beside = over;
        beside.Move(shift);
        if (room.IsEmpty() || beside.balloon.y < room.y || beside.balloon.y + beside.balloon.height > room.y + room.height) {
          continue;
        }
        const float covered = CoveredArea(beside.balloon, controls);
        if (covered == 0) return beside;
        if (covered < best.covered) best = {lines, shift, covered};
      }
    }
  }
  // Over the object itself, as between the cells of a list, it covers no other; failing both, it covers the least it can.
  const Placing over = wrapped(1);
  if (CoveredArea(over.balloon, controls) <= best.covered) return over;
  Placing beside = wrapped(best.lines);
  beside.Move(best.shift);
  return beside;
}

void PopupText::KeepOnScreen() {
  const Engine::SceneObject* parent = Object().Parent();
  const Placing placing = place_ == PopupPlace::Beside && parent ? Beside(*parent) : OverSeen();
  const Rect room = Engine::Screen::SafeArea();
  const Rect& rect = placing.popup;
  const Rect kept{rect.x + ShiftInto(rect.x, rect.width, room.x, room.width),
                  rect.y + ShiftInto(rect.y, rect.height, room.y, room.height), rect.width, rect.height};
  const Vector3 position = Object().Position();
  Object().SetPosition({position.x + kept.x - placing.now.x, position.y + kept.y - placing.now.y, position.z});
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
