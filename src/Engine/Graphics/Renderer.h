#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Drawable.h"

namespace Vorlan::Engine {

class Stage;

/// Something that shows in the world. Its art is measured in pixels, `PixelsPerUnit` of them to the world unit. A `CanvasGroup`
/// on or above it fades it.
class Renderer : public Drawable {
 public:
  [[nodiscard]] const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  [[nodiscard]] float Alpha() const { return color_->a; }
  void SetAlpha(float alpha) { color_->a = alpha; }

  void Draw(DrawList& list, const Affine& worldToScreen) final;
  /// Draws with the object's origin and the size of an art pixel as `pixelsToScreen` says.
  void DrawAt(DrawList& list, const Affine& pixelsToScreen, const Color& tint);
  /// Keeps the pixels of what it shows, as `RasterUpkeep::Keep` does, for a passing moment in which it is hidden, where they
  /// are its own: a figure's parts, but not a sprite that every unit shows.
  virtual void KeepPictures() const {}
  /// Begins on worker threads the pixels that it would need to be drawn now in the main camera's view, though it is switched
  /// off or hidden, and keeps them as long as those of any picture made ahead: for one that shows in a moment, such as a figure
  /// that appears once its sortie has played, so that its first frame does not wait for them. Nothing happens without a window
  /// or a main camera. One outside any scene, such as a copy kept aside to ready a battle's figures, readies them for the window
  /// of `stage`.
  void Prefetch(const Stage* stage = nullptr);

 protected:
  /// From art pixels around the object to the world.
  [[nodiscard]] Affine PixelsToWorld() const;

 private:
  virtual void Render(DrawList& list, const Paint& paint) = 0;

  Field<Color> color_{this, "color", Color::White()};
  Field<Blend> blend_{this, "blend"};
};

}  // namespace Vorlan::Engine
