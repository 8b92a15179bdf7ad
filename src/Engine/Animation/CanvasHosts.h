#pragma once

#include "Engine/Ui/Graphic.h"

namespace Vorlan::Engine {

/// Shows the `Skeleton` of its object on a canvas: the feet on the pivot, an art pixel to the canvas unit.
class SkeletonGraphic final : public Graphic {
 private:
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
};

/// Shows the particle systems on and below its object on a canvas, where they are clipped, faded and covered like any picture.
class UiParticle final : public Graphic {
 private:
  void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
};

}  // namespace Vorlan::Engine
