#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Graphics/Affine.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

class Camera;
class DrawList;
class RasterStore;

/// A component that takes a turn when the frame is drawn: a renderer or a canvas. Each camera draws those on its layers by
/// sorting order, then from far to near, then from old to new; the overlays follow, and with them the lifted ones. A subclass
/// that overrides `OnEnable` or `OnDisable` calls these.
class Drawable : public Component {
 public:
  ~Drawable() override;

  [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// An overlay is drawn after all cameras, and its world is the screen.
  [[nodiscard]] virtual bool IsOverlay() const { return false; }
  /// A lifted one of the world takes its turn among the overlays, by its sorting order there, as the last camera that sees
  /// it shows it: for what floats over part of the interface, such as the numbers of hits over a screen's top bar.
  [[nodiscard]] bool IsLifted() const { return lifted_ && !IsOverlay(); }
  void SetLifted(bool lifted) { lifted_ = lifted; }
  /// False for one that something else draws, such as a figure on a canvas.
  [[nodiscard]] virtual bool TakesOwnTurn() const { return true; }
  [[nodiscard]] virtual bool IsSeenBy(const Camera& camera) const;

  virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;

  /// What `camera` draws, back to front; the overlays and the lifted, for none.
  static std::vector<Drawable*> InOrder(const Camera* camera);

 protected:
  Drawable();
  void OnEnable() override;
  void OnDisable() override;

 private:
  Field<int> sortingOrder_{this, "order"};
  Field<bool> lifted_{this, "lifted"};
  std::uint64_t age_;
};

/// Draws every camera's view and then the overlays; only the overlays while a `ScreenCover` hides the world. An error in one
/// drawable is logged and leaves the others in place.
void DrawStage(DrawList& list);
/// Lets go, at the end of the frame, of the pixels of all that the cameras show and that the frame does not draw, as
/// `RasterStore::LetGo` does: for a world that is hidden for a while.
void LetWorldGo(RasterStore& pictures);
/// The pictures of the window that shows the object's stage: none without a window, or for an object of a template.
[[nodiscard]] RasterStore* PicturesOf(const SceneObject& object);

}  // namespace Vorlan::Engine
