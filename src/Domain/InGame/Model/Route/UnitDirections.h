#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Core/Enum.h"
#include "Core/Math.h"

namespace Vorlan::Domain::InGame::Model {

/// The name of a route point. Points with equal labels are one place, at which their routes join.
class DirectionPointLabel {
 public:
  explicit DirectionPointLabel(std::string value = {}) : hash_(std::hash<std::string>{}(value)), value_(std::move(value)) {}

  [[nodiscard]] const std::string& Value() const { return value_; }
  bool operator==(const DirectionPointLabel&) const = default;

  struct Hash {
    std::size_t operator()(const DirectionPointLabel& label) const { return label.hash_; }
  };

 private:
  std::size_t hash_;  // First, so that the many comparisons of a tick seldom reach the text.
  std::string value_;
};

/// A named point of a route, in world units. Its depth is for the views alone.
class UnitDirectionPoint {
 public:
  UnitDirectionPoint(std::string label, float x, float y, float z = 0) : label_(std::move(label)), position_{x, y, z} {}

  [[nodiscard]] const DirectionPointLabel& Label() const { return label_; }
  [[nodiscard]] Vector3 Position3d() const { return position_; }
  [[nodiscard]] Vector2 Position() const { return {position_.x, position_.y}; }

  bool operator==(const UnitDirectionPoint& other) const {
    return label_ == other.label_ && position_.x == other.position_.x && position_.y == other.position_.y;
  }

 private:
  DirectionPointLabel label_;
  Vector3 position_;
};

/// How a route is walked. `Normal`: once, to the bastion. `Loop`: from the last point on to the seam point, without end.
/// `PingPong`: back and forth between the last point and the seam point. `Stay`: once, and the walker stays at the end.
VORLAN_ENUM(DirectionType, Normal, Loop, PingPong, Stay);

constexpr bool IsNormal(DirectionType type) { return type == DirectionType::Normal; }
constexpr bool IsLoop(DirectionType type) { return type == DirectionType::Loop; }
constexpr bool IsPingPong(DirectionType type) { return type == DirectionType::PingPong; }
constexpr bool IsStay(DirectionType type) { return type == DirectionType::Stay; }

/// One route of the map.
struct UnitDirections {
  int Id = 0;
  std::vector<UnitDirectionPoint> Points;
  Model::DirectionType DirectionType = Model::DirectionType::Normal;
  int SeamIndex = 0;
  /// Chargers run on ground routes only.
  bool IsGround = true;

  [[nodiscard]] int LastIndex() const { return static_cast<int>(Points.size()) - 1; }
  /// Fails for an index outside the route.
  [[nodiscard]] const UnitDirectionPoint& Point(int index) const;
  /// Fails for a route that cannot be walked: one without points, or with a seam outside them.
  void Validate() const;
};

/// The routes of the battle's map. Units and lines point into them, so they must not change once the battle has begun.
class IUnitDirectionsList {
 public:
  virtual ~IUnitDirectionsList() = default;
  [[nodiscard]] virtual const std::vector<UnitDirections>& Directions() const = 0;
  /// The first route with that id. Fails when the map has none.
  [[nodiscard]] const UnitDirections& Get(int id) const;
};

/// Holds the routes from the loading of the map on.
class UnitDirectionsList final : public IUnitDirectionsList {
 public:
  [[nodiscard]] const std::vector<UnitDirections>& Directions() const override { return directions_; }
  /// Fails, and keeps what it had, when a route cannot be walked.
  void Set(std::vector<UnitDirections> directions);

 private:
  std::vector<UnitDirections> directions_;
};

}  // namespace Vorlan::Domain::InGame::Model
