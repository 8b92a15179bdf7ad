#pragma once

#include "Engine/Ui/Graphic.h"

namespace Vorlan::Engine {

/// Shows the `Skeleton` of its object on a canvas: the feet on the pivot, an art pixel to the canvas unit. One marked
/// `transient`, shown for a passing moment such as a cut-in, lets the pixels of its parts go as soon as it is switched off, but
/// for those that the same frame drew elsewhere.
class SkeletonGraphic final : public Graphic {
 private:
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
  void OnDisable() override;

  Field<bool> transient_{this, "transient"};
};

/// Shows the particle systems on and below its object on a canvas, where they are clipped, faded and covered like any picture.
class UiParticle final : public Graphic {
 private:
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
};

}  // namespace Vorlan::Engine
