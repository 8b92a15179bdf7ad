#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Core/Routine.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Input/Raycaster.h"
#include "Engine/Ui/Graphic.h"

namespace Vorlan::Engine {

class Picture;
class Stage;

/// The root of a piece of interface: it lays out, draws and ray-casts the objects below it.
///
/// A canvas covers the screen, scaled so that all of 1334 x 750 units fit, and its objects' world is the screen's pixels.
/// With `world="true"` it is a rectangle in the world instead, which cameras show. A canvas within another takes its
/// subtree out of the outer one's order and clipping.
class Canvas final : public Drawable, private Raycaster {
 public:
  /// The outermost canvas around this one, or itself.
  [[nodiscard]] Canvas& Root();
  [[nodiscard]] bool IsOverlay() const override;

  /// Screen pixels to a unit of an overlay.
  [[nodiscard]] float ScaleFactor() const;
  /// 0 scales the reference width to the screen's, 1 the height. Absent: whichever keeps the whole reference in view.
  [[nodiscard]] std::optional<float> Match() const { return match_; }
  void SetMatch(std::optional<float> match) { match_ = match; }
  /// Follows the screen's size. The layout calls it.
  void FitToScreen();

  /// Whether the pointer hits anything on it.
  [[nodiscard]] bool ReceivesPointer() const { return receivesPointer_; }
  void SetReceivesPointer(bool receives) { receivesPointer_ = receives; }

  void Draw(DrawList& list, const Affine& worldToScreen) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Cast(Vector2 screenPoint, std::vector<RaycastHit>& hits) override;
  [[nodiscard]] Rank GetRank() const override;
  [[nodiscard]] Canvas* Outer() const;
  /// Switching a canvas off also hides those within it.
  [[nodiscard]] bool IsShown() const;

  Field<bool> world_{this, "world"};
  Field<std::optional<float>> match_{this, "match"};
  Field<bool> receivesPointer_{this, "receivesPointer", true};
  Lifetime enabled_;
};

/// Fades everything below its object, and can make it dead to the pointer.
class CanvasGroup final : public Component, public ISubtreeEffect {
 public:
  [[nodiscard]] float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  /// While false, the controls below are hit but do nothing.
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// While false, the pointer passes through.
  [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

 private:
  void Modify(Paint& paint, const Rect&) const override { paint.color.a *= alpha_; }
  [[nodiscard]] bool LetsPointerHit() const override { return blocksRaycasts_; }

  Field<float> alpha_{this, "alpha", 1};
  Field<bool> interactable_{this, "interactable", true};
  Field<bool> blocksRaycasts_{this, "blocksRaycasts", true};
};

/// Cuts its object's children to its rectangle, for the eye and for the pointer. While its corners are round, what it cut is
/// kept from frame to frame: a rounded outline has many sides to cut along, and most masked pictures seldom change.
class Mask final : public Component, public ISubtreeEffect {
 private:
  [[nodiscard]] std::optional<float> ClipRadius() const override { return *radius_; }
  [[nodiscard]] ClipMemo* KeptClip() const override { return *radius_ > 0 ? &kept_ : nullptr; }

  Field<float> radius_{this, "radius"};
  mutable ClipMemo kept_;
};

/// Marks an opaque picture over the whole screen that stays a while, such as the backdrop of a won battle's result: while it is
/// wholly there, switched on and faded by no group at or above it, no camera draws, and what they show gives back its pixels,
/// to be made again once it goes or fades. Should it leave some of the screen uncovered after all, the world is drawn there.
class ScreenCover final : public Component {
 public:
  /// Whether any hides the world.
  [[nodiscard]] static bool HidesWorld();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  [[nodiscard]] bool IsWhole() const;
};

/// From the space of any object, on a canvas or in the main camera's world, to screen pixels.
[[nodiscard]] Affine LocalToScreen(const SceneObject& object);
[[nodiscard]] inline Vector2 ScreenToLocal(const SceneObject& object, Vector2 screenPoint) {
  return LocalToScreen(object).Inverse() * screenPoint;
}
/// The object's rectangle in screen pixels.
[[nodiscard]] inline Rect ScreenRect(const SceneObject& object) { return LocalToScreen(object).Bounds(object.LocalRect()); }

/// Begins on worker threads the pixels that `root` and what is switched on below it would need to be drawn as they stand, though
/// `root` is switched off: for a view that is about to be switched on, so that its first frame does not wait for them. What
/// cannot be made aside is made at once. The pixels are kept as long as those of any picture made ahead. Nothing happens
/// without a window, or for an object on no canvas.
/// With `cuts`, the view will show where it is now, and its pictures at rest in rounded clips get their cut pixels too.
/// Answers whether any of the pixels that it would need are still being made.
bool PrefetchSubtree(SceneObject& root, bool cuts = false);

/// `root` cut into parts for rehearsals a part at a time: from `root` alone, the part of the most objects is replaced by its
/// children until there are at least `count` parts or it has none.
[[nodiscard]] std::vector<SceneObject*> PrefetchParts(SceneObject& root, std::size_t count);

/// How `PrefetchOverFrames` spreads the readying of a view.
struct Readying {
  std::size_t parts = 1;  ///< What the view is cut into, by `PrefetchParts`.
  /// Where there are more parts, they are shared out among this many frames, in turn, by the objects in them; 0 for a part a
  /// frame.
  std::size_t mostFrames = 0;
  bool cuts = false;  ///< As for `PrefetchSubtree`.
  /// Each frame's parts, and the whole, are begun again in the frame after, as a picture at rest gets pixels of its own scale
  /// only once two frames running ask for them.
  bool twice = false;
  /// Where given, the pictures that its rehearsals lack are added to it, for `AwaitPictures`.
  std::vector<std::weak_ptr<const Picture>>* lacked = nullptr;
};

/// What `PrefetchSubtree` does, over frames, for a view whose labels and pictures take longer to begin than a frame may: from
/// the next frame it lays `root` out, then begins its parts a frame at a time, and the whole in the frame after the last, which
/// the parts have made quick and which begins what lies on the objects that were split. Ends early once `root` is destroyed, and
/// at once for an object of a template.
Routine PrefetchOverFrames(SceneObject& root, Readying readying);

/// Waits a frame at a time while pixels of any of `lacked` are being made aside, and for `mostSeconds` of unscaled time at most,
/// so that a picture that never comes holds nothing for ever: for a view or a screen that shows once the pictures that its
/// rehearsals lacked are made, as a `RasterStore::Noting` notes them, whatever is being made for any other. Those made are
/// taken off the list, which may still grow meanwhile and must outlive the wait. Goes on at once where none is being made, and
/// without a window. It waits on the frame loop of `stage`, for the pictures of its window.
Routine AwaitPictures(const Stage& stage, std::vector<std::weak_ptr<const Picture>>& lacked, double mostSeconds);

}  // namespace Vorlan::Engine
