/*
 * Brings a tree of objects to rest in a limited number of passes. Each pass walks from parent to
 * child: groups place their flowing children, other children take the size of their content, and
 * then the components of resized objects are told, which may make the tree dirty again. Preferred
 * sizes are gathered the other way, from the children up, and cached on each object.
 */
#include "Engine/Ui/Layout.h"

#include <algorithm>

#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {
namespace {

/// Objects that answer a new size with a change of their own get this many passes to come to rest.
constexpr int MaxPasses = 4;

template <class T>
T* EnabledComponent(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->Enabled()) return match;
  }
  return nullptr;
}

/// A group speaks for its object; a picture behind it does not. A hidden label or picture keeps its room.
const ILayoutContent* ContentOf(const SceneObject& object) {
  const ILayoutGroup* group = EnabledComponent<ILayoutGroup>(object);
  return group ? group : object.GetComponent<ILayoutContent>();
}

/// What a child that fills its parent leaves free along one axis.
float Margin(const SceneObject& child, float Vector2::* axis) {
  // A stretched child with a size delta of -20 is 20 smaller than its parent, so its margin is 20.
  return child.AnchorMin().*axis == child.AnchorMax().*axis ? 0 : -(child.SizeDelta().*axis);
}

}  // namespace

void Layout::Rebuild(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  // The root's size comes first, since the sizes below follow from it.
  if (auto* canvas = object.GetComponentInParent<Canvas>()) canvas->Root().FitToScreen();
  Settle(*root);
  // `Arrange` passes over inactive children, so an object in a hidden branch has to be settled by
  // itself.
  if (!object.ActiveInHierarchy()) Settle(object);
}

void Layout::Settle(SceneObject& root) {
  for (int pass = 0; pass < MaxPasses && root.layout_.dirty; ++pass) {
    std::vector<Handle<SceneObject>> resized;
    FitToContent(root);
    Arrange(root, resized);
    for (const Handle<SceneObject>& object : resized) {
      // A callback may destroy the object or change its components, so the handle and the count
      // are tested anew at each step.
      for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Component& component = *object->Components()[i]; component.IsActiveAndEnabled())
          component.Call(&Component::OnRectResized);
      }
    }
  }
}

void Layout::Arrange(SceneObject& object, std::vector<Handle<SceneObject>>& resized) {
  const Vector2 size = object.Size();
  const bool hasNewSize = std::exchange(object.layout_.arrangedSize, size) != size;
  // An unchanged object ends the descent, so a dirty one further down is reached only if those
  // above it are dirty or resized too. The flag is cleared before the group runs, so that a mark
  // set meanwhile survives for the next pass.
  if (!std::exchange(object.layout_.dirty, false) && !hasNewSize) return;
  if (hasNewSize) resized.emplace_back(object);
  if (auto* group = EnabledComponent<ILayoutGroup>(object)) group->Arrange();
  for (SceneObject* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    FitToContent(*child);
    Arrange(*child, resized);
  }
}

void Layout::FitToContent(SceneObject& object) {
  auto& state = object.state_;
  // The parent decides the size of a flowing child. Below, an axis with two different anchors is
  // left alone, as its size follows the parent.
  if (state.hints.flows) return;
  if (state.anchorMin.x == state.anchorMax.x) state.sizeDelta.x = PreferredWidth(object);
  // The height comes after the width because it is asked for at the width just set.
  if (state.anchorMin.y == state.anchorMax.y) state.sizeDelta.y = PreferredHeight(object, object.Size().x);
}

float Layout::PreferredWidth(SceneObject& object) {
  if (object.Hints().width) return *object.Hints().width;
  std::optional<float>& cached = object.layout_.preferredWidth;
  if (cached) return *cached;
  float width = object.Hints().minSize.x;
  if (const ILayoutContent* content = ContentOf(object)) {
    width = std::max(width, content->PreferredWidth());
  } else {
    for (SceneObject* child : FlowingChildren(object))
      width = std::max(width, PreferredWidth(*child) + Margin(*child, &Vector2::x));
  }
  return cached.emplace(width);
}

float Layout::PreferredHeight(SceneObject& object, float width) {
  if (object.Hints().height) return *object.Hints().height;
  std::optional<float>& cached = object.layout_.preferredHeight;
  // The cached height is good for one width only; a question about another width replaces it.
  if (cached && object.layout_.preferredHeightAtWidth == width) return *cached;
  float height = object.Hints().minSize.y;
  if (const ILayoutContent* content = ContentOf(object)) {
    height = std::max(height, content->PreferredHeight(width));
  } else {
    for (SceneObject* child : FlowingChildren(object)) {
      // In a width of 200, a child with a margin of 20 is measured at 180.
      const float childWidth = child->Hints().width.value_or(width - Margin(*child, &Vector2::x));
      height = std::max(height, PreferredHeight(*child, childWidth) + Margin(*child, &Vector2::y));
    }
  }
  object.layout_.preferredHeightAtWidth = width;
  return cached.emplace(height);
}

void Layout::Place(SceneObject& child, const Rect& fromTopLeft) {
  auto& state = child.state_;
  state.anchorMin = state.anchorMax = {0, 1};
  state.sizeDelta = {std::max(fromTopLeft.width, 0.0F), std::max(fromTopLeft.height, 0.0F)};
  // The y axis points up from the top-left anchor, hence the minus signs. A rectangle at (10, 20)
  // of 100 by 40 with a central pivot lands at (10 + 50, -60 + 20) = (60, -40).
  child.SetAnchoredPosition(Vector2{fromTopLeft.x, -fromTopLeft.y - state.sizeDelta.y} + state.sizeDelta * state.pivot);
}

std::vector<SceneObject*> Layout::FlowingChildren(const SceneObject& parent) {
  std::vector<SceneObject*> children;
  for (SceneObject* child : parent.Children()) {
    if (child->ActiveSelf() && child->Hints().flows) children.push_back(child);
  }
  return children;
}

}  // namespace Vorlan::Engine
