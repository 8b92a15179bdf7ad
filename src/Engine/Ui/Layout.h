#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

/// A component that knows how much room its object needs, in canvas units. When the answer changes it calls
/// `MarkLayoutDirty` on its object.
class ILayoutContent {
 public:
  [[nodiscard]] virtual float PreferredWidth() const = 0;
  [[nodiscard]] virtual float PreferredHeight(float width) const = 0;

 protected:
  ~ILayoutContent() = default;
};

/// A component that gives its object's children their rectangles.
class ILayoutGroup : public ILayoutContent {
 public:
  virtual void Arrange() = 0;

 protected:
  ~ILayoutGroup() = default;
};

/// Sizes and places the objects of a canvas. It runs at the end of each frame, and only where something has changed.
class Layout {
 public:
  /// Lays out at once whatever has changed on the canvas of `object`, for a caller that needs the result in this frame.
  static void Rebuild(SceneObject& object);

  /// The object's given size, or else what its components or its unanchored children need.
  [[nodiscard]] static float PreferredWidth(SceneObject& object);
  [[nodiscard]] static float PreferredHeight(SceneObject& object, float width);

  /// For groups: gives a child its rectangle, measured rightwards and downwards from the parent's top left.
  static void Place(SceneObject& child, const Rect& fromTopLeft);
  /// For groups: the active children that have no anchor of their own.
  [[nodiscard]] static std::vector<SceneObject*> FlowingChildren(const SceneObject& parent);

 private:
  static void Settle(SceneObject& root);
  static void Arrange(SceneObject& object, std::vector<Handle<SceneObject>>& resized);
  static void FitToContent(SceneObject& object);
};

}  // namespace Vorlan::Engine
