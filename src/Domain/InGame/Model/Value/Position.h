#pragma once

#include <cmath>
#include <string>

#include "Core/Math.h"

namespace Vorlan::Domain::InGame::Model {

/// A point of the battle field in world units, rounded to four decimals so that walkers land exactly on route points.
class Position {
 public:
  /// The tolerance of `IsSamePosition`.
  static constexpr float Epsilon = 1e-5f;
  static const Position Zero;

  constexpr Position() = default;
  Position(float x, float y) : x_(Round(x)), y_(Round(y)) {}
  explicit Position(Vector2 point) : Position(point.x, point.y) {}
  explicit Position(Vector3 point) : Position(point.x, point.y) {}

  [[nodiscard]] float X() const { return x_; }
  [[nodiscard]] float Y() const { return y_; }
  [[nodiscard]] Vector2 ToVector2() const { return {x_, y_}; }
  [[nodiscard]] Vector3 ToVector3() const { return {x_, y_, 0}; }
  [[nodiscard]] std::string ToString() const;

  [[nodiscard]] Position Add(Position other) const { return {x_ + other.x_, y_ + other.y_}; }
  [[nodiscard]] float Distance(Position other) const {
    const float dx = x_ - other.x_;
    const float dy = y_ - other.y_;
    return std::sqrt(dx * dx + dy * dy);
  }
  /// Moves at most `moveDistance` towards `target`; a negative distance moves away from it.
  [[nodiscard]] Position MoveToward(Vector2 target, float moveDistance) const;
  [[nodiscard]] bool IsSamePosition(Position other) const {
    return std::abs(x_ - other.x_) < Epsilon && std::abs(y_ - other.y_) < Epsilon;
  }

  bool operator==(const Position&) const = default;

 private:
  static float Round(float value) {
    constexpr double Scale = 10000;
    return static_cast<float>(std::round(double{value} * Scale) / Scale);
  }

  float x_ = 0;
  float y_ = 0;
};

inline constexpr Position Position::Zero{};

/// One step of a mover. The movers report the facing alone.
class PositionDiff {
 public:
  explicit PositionDiff(bool isRight) : isRight_(isRight) {}
  PositionDiff(Position prev, Position current) : prev_(prev), current_(current), isRight_(current.X() > prev.X()) {}

  [[nodiscard]] Position Prev() const { return prev_; }
  [[nodiscard]] Position Current() const { return current_; }
  [[nodiscard]] Vector2 Diff() const { return current_.ToVector2() - prev_.ToVector2(); }
  [[nodiscard]] bool IsRight() const { return isRight_; }

 private:
  Position prev_;
  Position current_;
  bool isRight_;
};

}  // namespace Vorlan::Domain::InGame::Model
