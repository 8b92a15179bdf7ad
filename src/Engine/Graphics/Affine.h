#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "Core/Math.h"

namespace Vorlan::Engine {

/// A 2D transform: where the x axis, the y axis and the origin go. `outer * inner` applies `inner` first.
struct Affine {
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  Vector2 origin{0, 0};

  static Affine Translation(Vector2 offset) { return {.origin = offset}; }
  static Affine Scaling(Vector2 scale) { return {.xAxis = {scale.x, 0}, .yAxis = {0, scale.y}}; }

  /// Scales, then turns counter-clockwise by `degrees`, then moves.
  static Affine From(Vector2 position, float degrees, Vector2 scale = {1, 1}) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * DegreesToRadians;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
  }

  [[nodiscard]] Vector2 Direction(Vector2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vector2 operator*(Vector2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin}; }

  /// Negative when the transform mirrors; zero when it flattens.
  [[nodiscard]] float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// A flattening transform has no inverse; it answers one that sends every point to the origin.
  [[nodiscard]] Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return Scaling({0, 0});
    Affine inverse{{yAxis.y / determinant, -xAxis.y / determinant}, {-yAxis.x / determinant, xAxis.x / determinant}};
    inverse.origin = inverse.Direction({-origin.x, -origin.y});
    return inverse;
  }

  /// How much each axis is stretched, without sign.
  [[nodiscard]] Vector2 Scale() const { return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)}; }
  [[nodiscard]] bool IsAxisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }

  /// The corners of `rect` after the transform: bottom left, bottom right, top right, top left.
  [[nodiscard]] std::array<Vector2, 4> Corners(const Rect& rect) const {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {*this * Vector2{rect.x, rect.y}, *this * Vector2{right, rect.y}, *this * Vector2{right, top},
            *this * Vector2{rect.x, top}};
  }

  /// The smallest upright rectangle around `rect` after the transform.
  [[nodiscard]] Rect Bounds(const Rect& rect) const {
    const auto [a, b, c, d] = Corners(rect);
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
  }

  bool operator==(const Affine&) const = default;
};

}  // namespace Vorlan::Engine
