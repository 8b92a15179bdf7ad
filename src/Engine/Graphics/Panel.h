#pragma once

#include <memory>

#include "Engine/Graphics/Picture.h"

namespace Vorlan::Engine {

/// The look of a rounded box, in the units it is drawn in.
struct PanelStyle {
  Color top{0, 0, 0, 0};  ///< The fill runs from `top` to `bottom`; from left to right when `horizontal`.
  Color bottom{0, 0, 0, 0};
  bool horizontal = false;
  float radius = 0;  ///< Never more than half the shorter side, so a large one gives a pill or a disc.
  Color edge{0, 0, 0, 0};
  float edgeWidth = 0;       ///< The edge lies inside the box.
  Color shadow{0, 0, 0, 0};  ///< A light colour without offset makes a glow.
  float shadowBlur = 0;
  Vector2 shadowOffset{0, 0};
  float skew = 0;  ///< How far the top leans to the right, for each unit of height.

  bool operator==(const PanelStyle&) const = default;
};

/// A white rounded square, just large enough to be nine-sliced to any size and tinted. All panels are drawn from a few of them.
class PanelMask final : public Picture {
 public:
  /// With a `ringWidth` only the outline is drawn; with a `blur` the outline fades over that distance to either side.
  struct Shape {
    float radius = 0;
    float ringWidth = 0;
    float blur = 0;

    auto operator<=>(const Shape&) const = default;
  };

  static std::shared_ptr<const PanelMask> Of(Shape shape);
  explicit PanelMask(Shape shape) : shape_(shape) {}

  /// How far into the box its corners reach; all between them may be stretched.
  [[nodiscard]] float Corner() const;
  /// How far in from the edge of its raster at `scale` the sides between the corners have ink, or ink that filtering reads: a
  /// ring's only as far as the ring, anything else's all the way.
  [[nodiscard]] float SideInk(float scale) const;
  [[nodiscard]] Raster Rasterise(float scale) const override;

 private:
  /// The scale that a raster for `scale` is made at: no larger than a texture holds.
  [[nodiscard]] float RasterScale(float scale) const;
  /// The clear pixels round the shape, and the ring's width, in pixels of a raster at `scale`.
  [[nodiscard]] float Margin(float scale) const;
  [[nodiscard]] float Ring(float scale) const;

  Shape shape_;
};

}  // namespace Vorlan::Engine
