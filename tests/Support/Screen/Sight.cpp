/*
 * Answers what a player could see and touch at this moment by walking the scenes of the current
 * stage and measuring objects in screen pixels. A lookup tests names or texts first and then
 * visibility, which rests on the part of an object that its masks and the screen leave over. The
 * same part is sampled for a point to touch, and a raycast of the event system decides what lies
 * on top there. Nothing is cached, so an answer holds only until the scenes change.
 */
#include "Support/Screen/Sight.h"

#include "Core/Text.h"
#include "Engine/Graphics/RichText.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Web/WebPageGraphic.h"

namespace Vorlan::Testing::Sight {
namespace {

using namespace Engine;

/// How far around a world object, which has no rectangle, its collider is looked for, in screen pixels.
constexpr Vector2 WorldReach{120, 120};
// Fractions of the width and the height, centre first and edges last. On a rectangle 200 wide that
// starts at 100, the points lie at x = 200, 160, 240, 120 and 280.
constexpr float Samples[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

void ForEachActive(const std::function<void(SceneObject&)>& visit) {
  for (const auto& scene : Stage::Current().Scenes()) {
    for (SceneObject* root : scene->Roots()) {
      if (root->ActiveSelf()) root->ForEach(visit);
    }
  }
}

std::optional<std::string> OwnText(const SceneObject& object) {
  if (const auto* label = object.GetComponent<Label>(); label && label->Enabled()) return RichText::Strip(label->Text());
  if (const auto* text = object.GetComponent<TextRenderer>(); text && text->Enabled()) return RichText::Strip(text->Text());
  return std::nullopt;
}

// Compares from the last name upwards, one direct parent for each slash: "Window/CloseButton"
// needs an object CloseButton whose own parent is Window. Without a slash, `slash + 1` wraps round
// to 0 and the whole path is the name.
bool PathEndsIn(const SceneObject& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = path.substr(slash + 1);
  // The prefix test spares most objects the string that `Replace` builds. "Cellar" passes it for
  // "Cell" but fails the comparison, while "Cell(Clone)" passes both.
  if (!object.Name().starts_with(name) || (object.Name() != name && Text::Replace(object.Name(), "(Clone)", "") != name))
    return false;
  return slash == std::string_view::npos || (object.Parent() && PathEndsIn(*object.Parent(), path.substr(0, slash)));
}

std::vector<SceneObject*> VisibleWhere(const std::function<bool(SceneObject&)>& test) {
  std::vector<SceneObject*> found;
  ForEachActive([&](SceneObject& object) {
    if (test(object) && IsVisible(object)) found.push_back(&object);
  });
  return found;
}

// The radius only marks the object as a mask; its value, even 0, plays no part, and `ShownRect`
// cuts with the plain rectangle.
bool Clips(const SceneObject& object) {
  return std::ranges::any_of(object.GetComponents<ISubtreeEffect>(),
                             [](const auto* effect) { return effect->ClipRadius().has_value(); });
}

/// The part of the object's rectangle that the screen and the masks above it leave.
Rect ShownRect(const SceneObject& object) {
  Rect rect = ScreenRect(object);
  if (rect.IsEmpty()) rect = Rect::FromCenter(rect.Center(), WorldReach);
  // Starts at the parent, as an object does not mask itself, and ends with the nearest canvas,
  // whose own mask still counts.
  for (const SceneObject* above = &object; above && !above->GetComponent<Canvas>();) {
    if ((above = above->Parent()) && Clips(*above)) rect = rect.Intersection(ScreenRect(*above));
  }
  return rect.Intersection(Rect::FromMinMax({}, Screen::Size()));
}

// `hit` is what the raycast met, `target` what the test wants. A control that does not respond
// refuses the touch even when it is the target itself.
bool Reaches(SceneObject& hit, SceneObject& target) {
  SceneObject* handler = EventSystem::FindHandler<IPressHandler>(&hit);
  if (const auto* control = handler ? handler->GetComponent<Control>() : nullptr; control && !control->Responds()) return false;
  if (hit.IsWithin(target)) return true;
  // A caption inside a button has the button as its handler, so a hit on the button's background
  // reaches the caption too.
  if (SceneObject* own = EventSystem::FindHandler<IPressHandler>(&target)) return handler == own;
  // A mere caption, such as "TAP TO START", is tapped on whatever its own canvas has there.
  return !target.GetComponentInChildren<IPointerHandler>() &&
         hit.GetComponentInParent<Canvas>() == target.GetComponentInParent<Canvas>();
}

void Describe(SceneObject& object, int depth, std::string& tree) {
  // Drops a branch in which nothing can be seen, but keeps a hidden parent of a visible object, so
  // that the indentation still shows the path.
  if (!object.FindIf([](SceneObject& below) { return IsVisible(below); })) return;
  const Rect rect = ScreenRect(object);
  tree += fmt::format("{:{}}{}", "", 2 * depth, object.Name());
  if (const auto text = OwnText(object)) tree += fmt::format(" \"{}\"", Text::Replace(*text, "\n", "\\n"));
  if (const auto* control = object.GetComponent<Control>()) tree += control->Responds() ? " [control]" : " [disabled]";
  // The screen's y runs upwards, so the top edge is turned round: with a height of 1000, a
  // rectangle from 700 to 900 is printed at 100.
  tree += fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}\n", rect.x, Screen::Size().y - rect.Max().y, rect.width, rect.height);
  for (SceneObject* child : object.Children()) Describe(*child, depth + 1, tree);
}

}  // namespace

bool IsVisible(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  if (const auto* canvas = object.GetComponentInParent<Canvas>(); canvas && !canvas->Enabled()) return false;
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    // One group at zero anywhere above hides the object; a faint one does not.
    if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->Enabled() && group->Alpha() <= 0) return false;
  }
  return !ShownRect(object).IsEmpty();
}

std::vector<SceneObject*> FindAll(std::string_view target) {
  auto found = VisibleWhere([&](SceneObject& object) { return PathEndsIn(object, target); });
  // Texts count only when no visible object has the name, so a name hides an equal text.
  if (found.empty()) found = VisibleWhere([&](SceneObject& object) { return OwnText(object) == target; });
  // The index is read only after the whole target has found nothing, so a name or text that itself
  // ends in "]" still matches.
  const std::size_t bracket = target.rfind('[');
  if (!found.empty() || !target.ends_with(']') || bracket == std::string_view::npos) return found;

  // For "Cell[2]" the bracket is at 4 and the size 7, which leaves the one character "2". An index
  // that is no number or too large gives an empty result.
  const auto index = Text::ParseNumber<std::size_t>(target.substr(bracket + 1, target.size() - bracket - 2));
  found = FindAll(target.substr(0, bracket));
  return index && *index < found.size() ? std::vector{found[*index]} : std::vector<SceneObject*>{};
}

std::vector<std::string> TextsOf(SceneObject& object) {
  std::vector<std::string> texts;
  object.ForEach([&](SceneObject& below) {
    if (auto text = OwnText(below); text && IsVisible(below)) texts.push_back(std::move(*text));
  });
  return texts;
}

std::optional<Vector2> ReachablePoint(SceneObject& object) {
  if (!EventSystem::Current().Enabled()) return std::nullopt;
  const Rect rect = ShownRect(object);
  for (const float y : Samples) {
    for (const float x : Samples) {
      // Several points are tried because something else may cover the centre while an edge is
      // still free.
      const Vector2 point = rect.Min() + rect.Size() * Vector2{x, y};
      if (const auto hit = EventSystem::Current().Raycast(point).object; hit && Reaches(*hit, object)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vector2> ReachableLink(std::string_view text) {
  if (!EventSystem::Current().Enabled()) return std::nullopt;
  for (WebPageGraphic* page : Stage::Current().FindComponents<WebPageGraphic>()) {
    if (!page->Enabled() || !IsVisible(page->Object())) continue;
    const auto point = page->ScreenPointOfLink(text);
    // The link may be scrolled out of the page's visible part, where a touch would meet something
    // else.
    if (!point || !ShownRect(page->Object()).Contains(*point)) continue;
    if (const auto hit = EventSystem::Current().Raycast(*point).object; hit && Reaches(*hit, page->Object())) return point;
  }
  return std::nullopt;
}

std::vector<std::string> OverflowingLabels() {
  std::vector<std::string> labels;
  for (const Label* label : Stage::Current().FindComponents<Label>()) {
    if (label->Enabled() && label->Overflows() && IsVisible(label->Object())) {
      labels.push_back(fmt::format("{} \"{}\"", label->Object().Path(), label->Text()));
    }
  }
  return labels;
}

std::string Tree() {
  std::string tree;
  for (const auto& scene : Stage::Current().Scenes()) {
    if (!scene->Roots().empty()) tree += fmt::format("scene {}\n", scene->Name());
    for (SceneObject* root : scene->Roots()) Describe(*root, 1, tree);
  }
  return tree;
}

}  // namespace Vorlan::Testing::Sight
