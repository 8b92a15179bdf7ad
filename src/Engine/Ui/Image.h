#pragma once

#include <functional>
#include <vector>

#include "Engine/Template/Assets.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::Engine {

/// How a picture meets a rectangle of other proportions. A sprite with a nine-slice border is always sliced.
VORLAN_ENUM(ImageFit, Contain, Cover, Stretch);

/// Shows a sprite. Without a size of its own it asks the layout for the sprite's. One marked `transient`, shown for a passing
/// moment such as an announcement, lets its pixels go as soon as it is switched off rather than keeping them for a while.
class Image final : public Graphic, public ILayoutContent {
 public:
  [[nodiscard]] const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  /// Sets the sprite once its pixels, at the size at which this image would draw it now, have been made on a worker thread,
  /// and then calls `shown`; until then the image shows what it did. For a picture that arrives from a load, so that its first
  /// frame does not wait for it. At once where nothing needs making aside: no window, a picture that is rasterised already or
  /// must be where it is drawn, or an image that is not drawn. A later call, or `SetSprite`, supersedes it.
  void SetSpriteOnceRasterised(SpritePtr sprite, std::function<void()> shown = {});
  /// Begins on a worker thread the pixels that this image would need to draw `sprite` as it stands now, and has them kept
  /// though nothing shows the sprite yet: for the backdrop of a screen that comes next and fills the same place.
  void Prefetch(const SpritePtr& sprite);
  /// Begins on worker threads the pixels that each image under `root` needs to draw its sprite as it stands now, though a
  /// group hides it yet: for a view whose pictures appear one after another, so that none keeps its first frame waiting.
  static void PrefetchWithin(SceneObject& root);
  /// Gives the object the sprite's own size.
  void SetNativeSize();
  /// Above 0, the pointer passes through pixels that are less opaque than this.
  void SetAlphaHitThreshold(float threshold) { alphaHitThreshold_ = threshold; }

  [[nodiscard]] float PreferredWidth() const override;
  [[nodiscard]] float PreferredHeight(float width) const override;
  [[nodiscard]] bool IsSolidAt(Vector2 point) const override;

 private:
  void OnDisable() override;
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
  [[nodiscard]] bool IsSliced() const;
  /// Draws the image once with `sprite` in place into a list that is thrown away, under a rehearsal, so that what it lacks is
  /// begun aside at the scale a frame would ask for. Answers whether anything lacked a raster to stand in meanwhile. Takes its
  /// own hold of the sprite, which may be the image's own.
  bool RehearseWith(SpritePtr sprite);
  /// Where the picture lies in the rectangle, and which sprite draws it there: a cover of a sprite with a bleed is as large as
  /// keeps the sprite's kept part wholly in view, unless the bleed would then leave some of the rectangle uncovered, and it is
  /// drawn with its bleed where the sprite alone would not cover the rectangle.
  struct Placed {
    const Sprite& sprite;
    Rect rect;
  };
  [[nodiscard]] Placed Place(const Rect& rect) const;

  Field<SpritePtr> sprite_{this, "sprite"};
  Field<ImageFit> fit_{this, "fit"};
  /// Where a picture of other proportions lies in the rectangle, as a point of each that stays on the other: the default
  /// (0.5, 0.5) centres it, and (0.5, 0.2) has a cover cut away four parts at the top for one at the bottom.
  Field<Vector2> focus_{this, "focus", {0.5F, 0.5F}};
  Field<float> alphaHitThreshold_{this, "alphaHitThreshold"};
  Field<bool> transient_{this, "transient"};
  Lifetime rasterising_;
};

/// A rounded box with a fill of one colour or two (`fill="top bottom"`), an edge and a shadow. It stops the pointer.
class Panel final : public Graphic {
 public:
  Panel() : Graphic(true) {}

  void SetFill(Color top, Color bottom) { fill_ = {top, bottom}; }
  void SetFill(Color color) { fill_ = std::vector{color}; }
  void SetEdge(Color color) { edge_ = color; }

 private:
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;

  Field<std::vector<Color>> fill_{this, "fill"};
  Field<bool> sideways_{this, "sideways"};
  Field<float> radius_{this, "radius"};
  Field<Color> edge_{this, "edge", Color::Clear()};
  Field<float> edgeWidth_{this, "edgeWidth", 2};
  Field<Color> shadow_{this, "shadow", Color::Clear()};
  Field<float> shadowBlur_{this, "shadowBlur"};
  Field<Vector2> shadowOffset_{this, "shadowOffset"};
  Field<float> skew_{this, "skew"};
};

/// An opening in a `CutOut`, shaped by its object's rectangle. A large radius makes it a circle.
class CutOutHole final : public Component {
 public:
  /// In the space of `cover`.
  [[nodiscard]] Hole Within(const SceneObject& cover) const;

 private:
  Field<float> radius_{this, "radius"};
};

/// Covers its rectangle with its colour, except for the active `holes`. It stops the pointer everywhere else.
class CutOut final : public Graphic {
 public:
  CutOut() : Graphic(true) {}

  [[nodiscard]] bool IsSolidAt(Vector2 point) const override;

 private:
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override { list.DrawCutOut(rect, OpenHoles(), paint); }
  [[nodiscard]] std::vector<Hole> OpenHoles() const;

  RefList<CutOutHole> holes_{this, "holes"};
};

}  // namespace Vorlan::Engine
