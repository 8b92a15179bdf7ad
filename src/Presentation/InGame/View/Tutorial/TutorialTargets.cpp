/*
 * Gives a tutorial target a rectangle, either as its child or wrapped around it as its new parent,
 * and looks after it in LateUpdate. Both ways shape the rectangle first and then pass through
 * Attach, which records whether the target lay on a canvas. That record matters when a field
 * target's rectangle is later found under a canvas: it is then placed from the target's screen
 * position each frame.
 */
#include "Presentation/InGame/View/Tutorial/TutorialTargets.h"

#include "App/TutorialSystem/Cutout.h"
#include "Core/Log.h"
#include "Engine/Input/Collider.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

using Engine::SceneObject;

/// The field is drawn at 100 pixels to the unit; a rectangle of the field is measured in those pixels, like one of the screen.
constexpr float FieldPixel = 0.01F;

bool IsOnCanvas(const SceneObject& object) { return object.GetComponentInParent<Engine::Canvas>() != nullptr; }

/// One unit of the rectangle is a screen pixel at the usual zoom, whatever the scale of the thing that it lies on.
Vector3 RectScale(const SceneObject& target) {
  if (IsOnCanvas(target)) return {1, 1, 1};
  const Vector3 scale = target.WorldScale();
  // At a scale of 2 the factor is 0.005, which the target's scale brings back to 0.01; a scale of
  // 0 takes 0.01 as it is, to avoid dividing by it.
  const auto inverse = [](float factor) { return factor == 0 ? FieldPixel : FieldPixel / factor; };
  return {inverse(scale.x), inverse(scale.y), 1};
}

void ShapeRect(SceneObject& rect, const TutorialTargetRect::Shape& shape, const SceneObject& target) {
  rect.SetHints({.flows = false});
  rect.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  rect.SetPivot({0.5F, 0.5F});
  rect.SetSize(shape.size);
  rect.SetLocalPosition(shape.localPosition);
  rect.SetLocalScale(RectScale(target));
  rect.SetLocalRotation(shape.angle);
}

}  // namespace

VORLAN_COMPONENT(TutorialTargetRect);
VORLAN_COMPONENT(TutorialTargetObject);

// Keeps the local position as well, because LateUpdate needs it to follow a field target.
TutorialTargetRect& TutorialTargetRect::CreateToChild(SceneObject& target, const Shape& shape) {
  SceneObject& rect = SceneObject::Create("TutorialTargetRect", target);
  ShapeRect(rect, shape, target);
  auto& made = Attach(rect, target, shape);
  *made.localPosition_ = shape.localPosition;
  return made;
}

TutorialTargetRect& TutorialTargetRect::CreateToParent(SceneObject& target, const Shape& shape) {
  // Made under the target first, so that the shape is read in the target's space, then moved out.
  // It must have left before the target goes into it, or each would be the other's parent.
  SceneObject& rect = SceneObject::Create("TutorialTargetRect", target);
  ShapeRect(rect, shape, target);
  rect.SetParent(target.Parent(), Engine::Keep::World);
  rect.SetSiblingIndex(target.SiblingIndex());
  // In a row or column the rectangle takes the target's turn, at its own size; the target keeps its size inside it.
  Engine::LayoutHints seat = target.Hints();
  // Read before the anchors change, since the size may depend on them, and put back afterwards.
  const Vector2 size = target.Size();
  if (seat.flows) {
    seat.width = shape.size.x;
    seat.height = shape.size.y;
    seat.minSize = {};
    rect.SetHints(seat);
  }
  target.SetParent(&rect, Engine::Keep::World);
  target.SetHints({.flows = false});
  target.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  target.SetPivot({0.5F, 0.5F});
  target.SetSize(size);
  target.SetLocalPosition({});
  target.SetLocalScale(1);
  // Undoes the rectangle's turn: an angle of 30 is met by -30.
  target.SetLocalRotation(-shape.angle);
  return Attach(rect, target, shape);
}

TutorialTargetRect& TutorialTargetRect::Attach(SceneObject& rect, SceneObject& target, const Shape& shape) {
  auto& made = rect.AddComponent<TutorialTargetRect>();
  *made.isUiObject_ = IsOnCanvas(target);
  // Holds the target, which CreateToParent has made the rectangle's child rather than its parent.
  made.parent_ = &target;
  *made.fixLayer_ = shape.fixLayer;
  if (shape.addRaycastImage) AddRaycastImage(rect, target);
  return made;
}

// The rectangle must have its shape by now, because the collider's box is cut to its size.
void TutorialTargetRect::AddRaycastImage(SceneObject& rect, const SceneObject& target) {
  SceneObject& catcher = SceneObject::Create("RaycastTarget", rect);
  const Vector3 scale = target.LocalScale();
  catcher.SetLocalScale({scale.x == 0 ? 1 : 1 / scale.x, scale.y == 0 ? 1 : 1 / scale.y, 1});
  auto& image = catcher.AddComponent<Engine::Image>();
  image.SetColor(Color::White().WithAlpha(0));
  image.SetRaycastTarget(true);
  // On the field the pointer meets colliders, not pictures.
  if (!IsOnCanvas(target)) catcher.AddComponent<Engine::Collider>().SetBox(rect.Size());
}

void TutorialTargetRect::LateUpdate() {
  SceneObject* target = parent_.Get();
  if (!*isUiObject_ && target && IsOnCanvas(Object())) {
    const Vector3 local = *localPosition_;
    const Vector2 screen = Engine::LocalToScreen(*target) * Vector2{local.x, local.y};
    Object().SetPosition(Vector3::From(screen));
    // Replaces the small scale that the rectangle was given on the field, as it now lies among
    // screen pixels.
    Object().SetLocalScale(1);
    if (SceneObject* catcher = Object().Find("RaycastTarget")) {
      const Vector3 scale = target->LocalScale();
      catcher->SetLocalScale({scale.x == 0 ? 1 : 1 / scale.x, scale.y == 0 ? 1 : 1 / scale.y, 1});
      if (auto* image = catcher->GetComponent<Engine::Image>()) image->SetColor(Color::White().WithAlpha(0));
    }
  }
  // Repeated each frame while the rectangle lies under a ReplaceObject, so children added later
  // get the layer too.
  if (*fixLayer_ && Object().GetComponentInParent<App::TutorialSystem::ReplaceObject>()) {
    (target ? *target : Object()).ForEach([](SceneObject& each) { each.SetLayer(UiLayer); }, Engine::Inactive::Include);
  }
}

void TutorialTargetObject::AttachTo(const Domain::Tutorial::System::UseCase::ITutorialObservable& /*tutorial*/,
                                    SceneObject* object, Engine::Component* targetComponent) {
  if (!object || !targetComponent) {
    Log::Error("TutorialTargetObject.AttachTo: gameObject or targetComponent is null");
    return;
  }
  // A second call on the same object finds the component and adds no other.
  object->GetOrAddComponent<TutorialTargetObject>();
}

}  // namespace Vorlan::Presentation::InGame::View
