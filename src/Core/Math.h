#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace Vorlan::inline Core {

inline constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
inline constexpr float RadiansToDegrees = 180 / std::numbers::pi_v<float>;

/// Unlike `std::clamp`, defined for an empty range too: the lower bound is
/// tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Interpolates numbers, vectors or colours; `t` may lie outside 0 to 1.
template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

/// Wraps `value` into 0 to `length`, negative values too.
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

/// Equal but for the last few bits.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

/// Drops the fraction. Like all the conversions below it saturates at the ends
/// of `Int` and gives 0 for NaN, where a plain cast would be undefined.
template <std::integral Int = int>
constexpr Int TruncateToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

/// Rounds halves to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2.
template <std::integral Int = int>
Int RoundToInt(double value) {
  return TruncateToInt<Int>(std::nearbyint(value));
}

/// Rounds halves away from zero: 0.5 to 1, -2.5 to -3.
template <std::integral Int = int>
Int RoundAwayToInt(double value) {
  return TruncateToInt<Int>(std::round(value));
}

template <std::integral Int = int>
Int FloorToInt(double value) {
  return TruncateToInt<Int>(std::floor(value));
}

template <std::integral Int = int>
Int CeilToInt(double value) {
  return TruncateToInt<Int>(std::ceil(value));
}

/// Rounds to a number of decimals, halves to even.
double RoundHalfEven(double value, int decimals = 0);

/// Rounds to a number of decimals, halves away from zero.
double RoundHalfAway(double value, int decimals = 0);

/// A point, direction or size in the plane; y points up.
struct Vector2 {
  float x = 0;
  float y = 0;

  [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y; }
  [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// The direction at length 1, or zero for a vector too short to have one.
  [[nodiscard]] Vector2 Normalized() const;
  /// Turned anticlockwise.
  [[nodiscard]] Vector2 Rotated(float degrees) const;

  bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
};

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

/// Steps towards `target` by at most `maxDistance`, never past it.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);

/// A point of the plane with a depth; a smaller z is nearer.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vector3 From(Vector2 point, float z = 0) { return {point.x, point.y, z}; }
  [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }
  [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  [[nodiscard]] Vector3 Normalized() const;

  bool operator==(const Vector3&) const = default;
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
};

/// An upright rectangle, from its corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  [[nodiscard]] constexpr Vector2 Min() const { return {x, y}; }
  [[nodiscard]] constexpr Vector2 Max() const { return {x + width, y + height}; }
  [[nodiscard]] constexpr Vector2 Size() const { return {width, height}; }
  [[nodiscard]] constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  /// The lower edges are inside, the upper ones are not.
  [[nodiscard]] constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  [[nodiscard]] bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  /// The common area; empty when there is none.
  [[nodiscard]] Rect Intersection(const Rect& other) const;
  /// The smallest rectangle around both.
  [[nodiscard]] Rect Union(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

/// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, static_cast<float>(a) / 255};
  }
  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such
  /// as "red".
  static std::optional<Color> ParseHtml(std::string_view text);

  /// "#RRGGBB", followed by "AA" unless the colour is opaque.
  [[nodiscard]] std::string ToHtml() const;
  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}  // namespace Vorlan::inline Core
