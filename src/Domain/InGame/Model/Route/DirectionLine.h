#pragma once

#include <string>

#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Domain/InGame/Model/Value/Position.h"

namespace Vorlan::Domain::InGame::Model {

/// Where on the route network a unit is: a segment, or a point when both ends are the same. A cheap value that refers to its
/// points.
class DirectionLine {
 public:
  static DirectionLine CreateOnPoint(const UnitDirectionPoint& point) { return {point, point}; }
  static DirectionLine CreateOnPoint(UnitDirectionPoint&&) = delete;
  static DirectionLine CreateOnLine(const UnitDirectionPoint& point1, const UnitDirectionPoint& point2) {
    return {point1, point2};
  }

  [[nodiscard]] const UnitDirectionPoint& Point1() const { return *point1_; }
  [[nodiscard]] const UnitDirectionPoint& Point2() const { return *point2_; }
  [[nodiscard]] bool IsOnPoint() const { return *point1_ == *point2_; }
  /// Both labels in alphabetical order, as in "a_B".
  [[nodiscard]] std::string LineName() const;

  /// The same two labels, in either order.
  [[nodiscard]] bool IsEqualsOnLine(const DirectionLine& other) const {
    return Joins(other.Point1().Label(), other.Point2().Label());
  }
  [[nodiscard]] bool IsEqualsOnLine(const DirectionPointLabel& pointLabel) const { return Joins(pointLabel, pointLabel); }
  [[nodiscard]] bool ExistsInDirections(const UnitDirections& directions) const;

 private:
  DirectionLine(const UnitDirectionPoint& point1, const UnitDirectionPoint& point2) : point1_(&point1), point2_(&point2) {}

  [[nodiscard]] bool Joins(const DirectionPointLabel& a, const DirectionPointLabel& b) const {
    return (point1_->Label() == a && point2_->Label() == b) || (point1_->Label() == b && point2_->Label() == a);
  }

  const UnitDirectionPoint* point1_;
  const UnitDirectionPoint* point2_;
};
using IDirectionLine = DirectionLine;

/// A step faces right only when it gains x.
inline bool IsRight(Vector2 current, Vector2 prev) { return current.x - prev.x > 0; }

/// The place `distance` along the segment from `from` to `to`, whose `length` the caller knows.
inline Position Advance(Vector2 from, Vector2 to, float distance, float length) {
  return Position(length > 0 ? Lerp(from, to, distance / length) : to);
}

}  // namespace Vorlan::Domain::InGame::Model
